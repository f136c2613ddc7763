#include "catalogue/Builders.h"

#include "engine/FormulaConverters.h"

namespace quantora::builders {

void BuildFuelEfficiency(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Fuel Efficiency", ConvertFuelEfficiency);
    c.AddUnit("miles/gallon", "", 1);
    c.AddUnit("miles/gallon (UK)", "", 2);
    c.AddUnit("liters/10 kilometers", "", 3);
    c.AddUnit("liters/100 kilometers", "", 4);
    c.AddUnit("miles/liter", "", 5);
    c.Locked = true;
}

void BuildHVACEfficiency(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "HVAC Efficiency", ConvertHVACEfficiency);
    c.AddUnit("energy efficiency ratio", "", 1);
    c.AddUnit("coefficient of performance", "", 2);
    c.AddUnit("kilowatt/ton", "", 3);
    c.Locked = true;
}

}  // namespace quantora::builders
