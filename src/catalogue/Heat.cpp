#include "catalogue/Builders.h"

namespace quantora::builders {

void BuildThermalConductivity(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Thermal Conductivity"));
    const long double calorie = 0.000344482394363L;
    c.AddUnit("BTU-inch/hour-foot²-°F", "", 1);
    c.AddUnit("BTU/hour-foot-°F", "", 1.0L / 12);
    c.AddUnit("calorie/second-centimeter-°C", "", calorie);
    c.AddUnit("kilowatt/meter-K", "", calorie * 4.184L / prefix::centi / prefix::kilo);
    c.AddUnit("watt/meter-K", "", calorie * 4.184L / prefix::centi);
    c.AddUnit("watt/centimeter-°C", "", calorie * 4.184L);
}

void BuildSpecificHeat(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Specific Heat"));
    c.AddUnit("BTU/pound °F", "", 1);
    c.AddUnit("calorie/gram °C", "", 1);
    c.AddUnit("kilojoule/kilogram °K", "", 4.1868L);
}

void BuildLatentHeat(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Latent Heat"));
    c.AddUnit("BTU/pound", "", 1);
    c.AddUnit("calorie/gram", "", 1 / 1.8L);
    c.AddUnit("kilojoule/kilogram", "", 2.326L);
}

}  // namespace quantora::builders
