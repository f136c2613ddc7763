// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Catalogue.h"

#include <limits>
#include <string_view>

#include "catalogue/Builders.h"
#include "registry/Names.h"

// The factors are derived in extended precision; with a 53-bit mantissa two derivations that
// must stay just off 1 ("milligram/liter", "centimeter²/second") would become base units.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "Quantora needs an extended-precision long double (64-bit mantissa or more)");

namespace quantora {

long double Square(long double x) {
    return x * x;
}

long double Cube(long double x) {
    return (x * x) * x;
}

namespace builders {

TUnits& AddCodedCategory(TCategories& categories, const std::string& name, TConvertFunc converter) {
    TUnits& category = categories.Item(categories.AddCategory(name));
    category.Converter = converter;
    category.Coded = true;
    return category;
}

}  // namespace builders

namespace {

struct TBuiltInCategory {
    std::string_view Name;  // as its builder names it
    void (*Build)(TCategories&);
};

// The builders in the default category order.
constexpr TBuiltInCategory BuiltInCategories[] = {
    {"Length", builders::BuildLength},
    {"Area", builders::BuildArea},
    {"Volume", builders::BuildVolume},
    {"Volume - Dry", builders::BuildVolumeDry},
    {"Time", builders::BuildTime},
    {"Speed", builders::BuildSpeed},
    {"Mass", builders::BuildMass},
    {"Density", builders::BuildDensity},
    {"Force", builders::BuildForce},
    {"Energy", builders::BuildEnergy},
    {"Power", builders::BuildPower},
    {"Pressure", builders::BuildPressure},
    {"Flow", builders::BuildFlow},
    {"Temperature", builders::BuildTemperature},
    {"Temperature Interval", builders::BuildTemperatureInterval},
    {"Thermal Expansion", builders::BuildThermalExpansion},
    {"Acceleration", builders::BuildAcceleration},
    {"Angle", builders::BuildAngle},
    {"Angular Velocity", builders::BuildAngularVelocity},
    {"Luminance", builders::BuildLuminance},
    {"Illumination", builders::BuildIllumination},
    {"Numbers", builders::BuildNumbers},
    {"Fractions", builders::BuildFractions},
    {"Data Storage", builders::BuildDataStorage},
    {"Data Transfer", builders::BuildDataTransfer},
    {"Dynamic Viscosity", builders::BuildDynamicViscosity},
    {"Kinematic Viscosity", builders::BuildKinematicViscosity},
    {"Conductance", builders::BuildConductance},
    {"Capacitance", builders::BuildCapacitance},
    {"Charge", builders::BuildCharge},
    {"Thermal Conductivity", builders::BuildThermalConductivity},
    {"Radiation - Activity", builders::BuildRadiationActivity},
    {"Radiation - Exposure", builders::BuildRadiationExposure},
    {"Radiation - Absorbed Dose", builders::BuildRadiationAbsorbedDose},
    {"Fuel Efficiency", builders::BuildFuelEfficiency},
    {"Specific Heat", builders::BuildSpecificHeat},
    {"Latent Heat", builders::BuildLatentHeat},
    {"HVAC Efficiency", builders::BuildHVACEfficiency},
    {"Hydrometer", builders::BuildHydrometer},
};

}  // namespace

void BuildCatalogue(TCategories& categories) {
    for (const TBuiltInCategory& category : BuiltInCategories) {
        category.Build(categories);
    }
}

bool BuildCategory(TCategories& categories, std::string_view name) {
    for (const TBuiltInCategory& category : BuiltInCategories) {
        if (SameName(category.Name, name)) {
            category.Build(categories);
            return true;
        }
    }
    return false;
}

}  // namespace quantora
