// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols ThermalConductivitySymbols[] = {
    {"BTU/hour-foot-°F", "Btu/(h·ft·°F)"},
    {"kilowatt/meter-K", "kW/(m·K)"},
    {"watt/meter-K", "W/(m·K)|W/m·K|W/mK"},
    {"watt/centimeter-°C", "W/(cm·°C)"},
};

void BuildThermalConductivity(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Thermal Conductivity"));
    // Calories per second-centimeter-°C in one BTU-inch/hour-foot²-°F: the BTU is 453.59237 ÷ 1.8
    // calories (a pound of water warmed 1 °F), the inch 2.54 centimeters and the foot 30.48. Both
    // are the international-table ones, as the unqualified BTU and calorie are everywhere else,
    // and a calorie is 4.1868 joules.
    const long double calorie = 453.59237L * 2.54L / (3600 * Square(30.48L));
    c.AddUnit("BTU-inch/hour-foot²-°F", "", 1);
    c.AddUnit("BTU/hour-foot-°F", "", 1.0L / 12);
    c.AddUnit("calorie/second-centimeter-°C", "", calorie);
    c.AddUnit("kilowatt/meter-K", "",
              calorie * definition::calorieIT / prefix::centi / prefix::kilo);
    c.AddUnit("watt/meter-K", "", calorie * definition::calorieIT / prefix::centi);
    c.AddUnit("watt/centimeter-°C", "", calorie * definition::calorieIT);
    categories.Symbols.Add(c.Name, ThermalConductivitySymbols);
}

constexpr TUnitSymbols SpecificHeatSymbols[] = {
    {"BTU/pound °F", "Btu/(lb·°F)|Btu/lb°F"},
    {"calorie/gram °C", "cal/(g·°C)|cal/g°C"},
    {"kilojoule/kilogram °K", "kJ/(kg·K)|kJ/kg·K|kJ/kgK"},
};

void BuildSpecificHeat(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Specific Heat"));
    c.AddUnit("BTU/pound °F", "", 1);
    c.AddUnit("calorie/gram °C", "", 1);
    c.AddUnit("kilojoule/kilogram °K", "", definition::calorieIT);
    categories.Symbols.Add(c.Name, SpecificHeatSymbols);
}

constexpr TUnitSymbols LatentHeatSymbols[] = {
    {"BTU/pound", "Btu/lb"},
    {"calorie/gram", "cal/g"},
    {"kilojoule/kilogram", "kJ/kg"},
};

void BuildLatentHeat(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Latent Heat"));
    c.AddUnit("BTU/pound", "", 1);
    c.AddUnit("calorie/gram", "", 1 / 1.8L);
    c.AddUnit("kilojoule/kilogram", "", 2.326L);
    categories.Symbols.Add(c.Name, LatentHeatSymbols);
}

}  // namespace quantora::builders
