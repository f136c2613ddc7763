// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/CommonUnits.h"

#include <array>

namespace quantora::search {
namespace {

struct TCommonUnits {
    std::string_view Category;
    std::span<const std::string_view> Units;
};

// Numbers and Fractions are left out on purpose: "17 Dec" and "3 Oct" are dates, and a
// fraction's words are no units.
constexpr std::string_view Length[] = {"meter", "centimeter", "kilometer", "foot", "inch", "mile"};
constexpr std::string_view Area[] = {"meter²", "foot²", "hectare", "acre"};
constexpr std::string_view Volume[] = {"liter", "milliliter", "gallon", "cup", "ounce"};
constexpr std::string_view VolumeDry[] = {"liter", "bushel", "peck"};
constexpr std::string_view Time[] = {"second", "minute", "hour", "day"};
constexpr std::string_view Speed[] = {"kilometer/hour", "mile/hour", "meter/second", "knot"};
constexpr std::string_view Mass[] = {"kilogram", "gram", "pound", "ounce"};
constexpr std::string_view Density[] = {"kilogram/meter³", "gram/centimeter³", "pound/foot³"};
constexpr std::string_view Force[] = {"newton", "kilogram force", "pound force"};
constexpr std::string_view Energy[] = {"kilojoule", "calorie (nutritional)", "kilowatt-hour",
                                       "BTU (international table)"};
constexpr std::string_view Power[] = {"watt", "kilowatt", "horsepower",
                                      "BTU/hour (international table)"};
constexpr std::string_view Pressure[] = {"bar", "kilopascal", "psi", "atmosphere"};
constexpr std::string_view Flow[] = {"liter/minute", "meter³/hour", "gallon/minute"};
constexpr std::string_view Temperature[] = {"Celsius", "Fahrenheit", "Kelvin"};
constexpr std::string_view Acceleration[] = {"meter/second²", "foot/second²", "freefall"};
constexpr std::string_view Angle[] = {"degree", "radian", "grad"};
constexpr std::string_view AngularVelocity[] = {"revolution/minute", "radian/second",
                                                "degree/second"};
constexpr std::string_view Luminance[] = {"candela/meter²", "foot-lambert"};
constexpr std::string_view Illumination[] = {"lux", "foot-candle"};
constexpr std::string_view DataStorage[] = {"byte", "kilobyte", "megabyte", "gigabyte"};
constexpr std::string_view DataTransfer[] = {"megabit/second", "megabyte/second",
                                             "kilobyte/second"};
constexpr std::string_view DynamicViscosity[] = {"centipoise", "newton-second/meter²"};
constexpr std::string_view KinematicViscosity[] = {"centistoke", "meter²/second"};
constexpr std::string_view Charge[] = {"coulomb", "ampere-hour"};
constexpr std::string_view RadiationActivity[] = {"becquerel", "curie"};
constexpr std::string_view RadiationExposure[] = {"sievert", "rem", "roentgen"};
constexpr std::string_view AbsorbedDose[] = {"gray", "rad"};
constexpr std::string_view FuelEfficiency[] = {"liters/100 kilometers", "miles/gallon",
                                               "miles/gallon (UK)"};
constexpr std::string_view SpecificHeat[] = {"kilojoule/kilogram °K", "BTU/pound °F"};
constexpr std::string_view LatentHeat[] = {"kilojoule/kilogram", "BTU/pound"};
constexpr std::string_view ThermalConductivity[] = {"watt/meter-K", "BTU/hour-foot-°F"};

constexpr std::array Table = {
    TCommonUnits{"Length", Length},
    TCommonUnits{"Area", Area},
    TCommonUnits{"Volume", Volume},
    TCommonUnits{"Volume - Dry", VolumeDry},
    TCommonUnits{"Time", Time},
    TCommonUnits{"Speed", Speed},
    TCommonUnits{"Mass", Mass},
    TCommonUnits{"Density", Density},
    TCommonUnits{"Force", Force},
    TCommonUnits{"Energy", Energy},
    TCommonUnits{"Power", Power},
    TCommonUnits{"Pressure", Pressure},
    TCommonUnits{"Flow", Flow},
    TCommonUnits{"Temperature", Temperature},
    TCommonUnits{"Temperature Interval", Temperature},
    TCommonUnits{"Acceleration", Acceleration},
    TCommonUnits{"Angle", Angle},
    TCommonUnits{"Angular Velocity", AngularVelocity},
    TCommonUnits{"Luminance", Luminance},
    TCommonUnits{"Illumination", Illumination},
    TCommonUnits{"Data Storage", DataStorage},
    TCommonUnits{"Data Transfer", DataTransfer},
    TCommonUnits{"Dynamic Viscosity", DynamicViscosity},
    TCommonUnits{"Kinematic Viscosity", KinematicViscosity},
    TCommonUnits{"Charge", Charge},
    TCommonUnits{"Radiation - Activity", RadiationActivity},
    TCommonUnits{"Radiation - Exposure", RadiationExposure},
    TCommonUnits{"Radiation - Absorbed Dose", AbsorbedDose},
    TCommonUnits{"Fuel Efficiency", FuelEfficiency},
    TCommonUnits{"Specific Heat", SpecificHeat},
    TCommonUnits{"Latent Heat", LatentHeat},
    TCommonUnits{"Thermal Conductivity", ThermalConductivity},
};

constexpr auto Categories = [] {
    std::array<std::string_view, Table.size()> names{};
    for (std::size_t k = 0; k < Table.size(); ++k) {
        names[k] = Table[k].Category;
    }
    return names;
}();

}  // namespace

std::span<const std::string_view> CommonUnits(std::string_view category) {
    for (const TCommonUnits& entry : Table) {
        if (entry.Category == category) {
            return entry.Units;
        }
    }
    return {};
}

std::span<const std::string_view> CommonUnitCategories() {
    return Categories;
}

}  // namespace quantora::search
