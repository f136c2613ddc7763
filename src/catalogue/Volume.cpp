#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols VolumeSymbols[] = {
    {"meter³", "m³|cu m|cubic meter|cubic meters"},
    {"centimeter³", "cm³|cu cm|ccm|cubic centimeter"},
    {"hectoliter", "hL|hl"},
    {"dekaliter", "daL|dal"},
    {"liter", "L|l|liters"},
    {"deciliter", "dL|dl"},
    {"centiliter", "cL|cl"},
    {"milliliter", "mL|ml|milliliters"},
    {"barrel", "?bbl"},
    {"barrel (oil)", "?bbl|oil barrel"},
    {"gallon", "?gal|US gal|gal (US)|US gallon"},
    {"gallon (UK)", "?gal|imp gal|UK gal|imperial gallon"},
    {"quart", "?qt|US qt"},
    {"quart (UK)", "?qt|imp qt|UK qt"},
    {"pint", "?pt|US pt"},
    {"pint (UK)", "?pt|imp pt|UK pt"},
    {"ounce", "?oz|?fl oz|?floz|US fl oz|fluid ounce"},
    {"ounce (UK)", "?oz|?fl oz|?floz|imp fl oz|UK fl oz"},
    {"tablespoon", "?tbsp|?Tbsp"},
    {"tablespoon (UK)", "?tbsp|?Tbsp"},
    {"teaspoon", "?tsp"},
    {"teaspoon (UK)", "?tsp"},
    {"yard³", "yd³|cu yd|cubic yard|cubic yards"},
    {"foot³", "ft³|cu ft|cubic foot|cubic feet"},
    {"inch³", "in³|cu in|cubic inch|cubic inches"},
    {"acre-foot", "ac-ft|ac ft|acre foot|acre feet"},
    {"acre-inch", "ac-in|acre inch"},
    {"board foot", "fbm|bd ft|board feet"},
};

void BuildVolume(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Volume"));
    const long double cubicYard = 1.30795061931L;  // cubic yards per meter³
    const long double inchesPerGallon = 231.0L;    // inches³ per US gallon
    const long double inchesPerUkGallon = 277.41945L;
    const long double cubicMetersPerCor = 0.22L;
    c.AddUnit("meter³", "", 1);
    c.AddUnit("centimeter³", "", 1 / Cube(prefix::centi));
    c.AddUnit("hectoliter", "", 1 / Cube(prefix::deci) / prefix::hecto);
    c.AddUnit("dekaliter", "", 1 / Cube(prefix::deci) / prefix::deka);
    c.AddUnit("liter", "", 1 / Cube(prefix::deci));
    c.AddUnit("deciliter", "", 1 / Cube(prefix::deci) / prefix::deci);
    c.AddUnit("centiliter", "", 1 / Cube(prefix::deci) / prefix::centi);
    c.AddUnit("milliliter", "", 1 / Cube(prefix::deci) / prefix::milli);
    c.AddUnit("cc", "", 1 / Cube(prefix::deci) / prefix::milli);
    c.AddUnit("drop", "", 1 / Cube(prefix::deci) / prefix::milli * 20);
    c.AddUnit("barrel", "", Cube(12) * Cube(3) * cubicYard / inchesPerGallon / 31.5L);
    c.AddUnit("barrel (oil)", "", Cube(12) * Cube(3) * cubicYard / inchesPerGallon / 42);
    c.AddUnit("gallon", "", Cube(12) * Cube(3) * cubicYard / inchesPerGallon);
    c.AddUnit("gallon (UK)", "", Cube(12) * Cube(3) * cubicYard / inchesPerUkGallon);
    c.AddUnit("quart", "", Cube(12) * Cube(3) * cubicYard / inchesPerGallon * 4);
    c.AddUnit("quart (UK)", "", Cube(12) * Cube(3) * cubicYard / inchesPerUkGallon * 4);
    c.AddUnit("pint", "", Cube(12) * Cube(3) * cubicYard / inchesPerGallon * 8);
    c.AddUnit("pint (UK)", "", Cube(12) * Cube(3) * cubicYard / inchesPerUkGallon * 8);
    c.AddUnit("cup", "", Cube(12) * Cube(3) * cubicYard / inchesPerGallon * 16);
    c.AddUnit("cup (UK)", "", Cube(12) * Cube(3) * cubicYard / inchesPerUkGallon * 16);
    c.AddUnit("ounce", "", Cube(12) * Cube(3) * cubicYard / inchesPerGallon * 128);
    c.AddUnit("ounce (UK)", "", Cube(12) * Cube(3) * cubicYard / inchesPerUkGallon * 160);
    c.AddUnit("tablespoon", "", Cube(12) * Cube(3) * cubicYard / inchesPerGallon * 256);
    c.AddUnit("tablespoon (UK)", "", Cube(12) * Cube(3) * cubicYard / inchesPerUkGallon * 256);
    c.AddUnit("dessertspoon", "", Cube(12) * Cube(3) * cubicYard / inchesPerGallon * 768 / 2);
    c.AddUnit("dessertspoon (UK)", "",
              Cube(12) * Cube(3) * cubicYard / inchesPerUkGallon * 768 / 2);
    c.AddUnit("teaspoon", "", Cube(12) * Cube(3) * cubicYard / inchesPerGallon * 768);
    c.AddUnit("teaspoon (UK)", "", Cube(12) * Cube(3) * cubicYard / inchesPerUkGallon * 768);
    c.AddUnit("gill", "", Cube(12) * Cube(3) * cubicYard / inchesPerGallon * 8 * 4);
    c.AddUnit("gill (UK)", "", Cube(12) * Cube(3) * cubicYard / inchesPerUkGallon * 8 * 4);
    c.AddUnit("hogshead", "", Cube(12) * Cube(3) * cubicYard / inchesPerGallon / 31.5L / 2);
    c.AddUnit("yard³", "", cubicYard);
    c.AddUnit("foot³", "", Cube(3) * cubicYard);
    c.AddUnit("inch³", "", Cube(12) * Cube(3) * cubicYard);
    c.AddUnit("ccf", "", Cube(3) * cubicYard / 100);
    c.AddUnit("hundred-foot³", "", Cube(3) * cubicYard / 100);
    c.AddUnit("acre-foot", "", Cube(3) * cubicYard / 43560);
    c.AddUnit("acre-inch", "", Cube(3) * cubicYard / 43560 * 12);
    c.AddUnit("dekastere", "", 0.1L);
    c.AddUnit("stere", "", 1);
    c.AddUnit("decistere", "", 10);
    c.AddUnit("cord", "", Cube(3) * cubicYard / 128);
    c.AddUnit("board foot", "", Cube(3) * cubicYard * 12);
    c.AddUnit("tun", "", 1.04830179507L);
    c.AddUnit("cor (Biblical)", "", 1 / cubicMetersPerCor);
    c.AddUnit("homer (Biblical)", "", 1 / cubicMetersPerCor);
    c.AddUnit("bath (Biblical)", "", 1 / cubicMetersPerCor * 10);
    c.AddUnit("hin (Biblical)", "", 1 / cubicMetersPerCor * 10 * 6);
    c.AddUnit("cab (Biblical)", "", 1 / cubicMetersPerCor * 10 * 6 * 3);
    c.AddUnit("log (Biblical)", "", 1 / cubicMetersPerCor * 10 * 6 * 3 * 4);
    categories.Symbols.Add(c.Name, VolumeSymbols);
}

constexpr TUnitSymbols VolumeDrySymbols[] = {
    {"liter", "L|l|liters"}, {"pint", "pt|dry pt"},    {"quart", "qt|dry qt"},
    {"peck", "pk"},          {"bushel", "bu|bushels"},
};

void BuildVolumeDry(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Volume - Dry"));
    c.AddUnit("barrel", "", 0.00476194905L);
    c.AddUnit("liter", "", 0.5506104714L);
    c.AddUnit("pint", "", 1);
    c.AddUnit("quart", "", 1.0L / 2);
    c.AddUnit("peck", "", 1.0L / 16);
    c.AddUnit("bushel", "", 1.0L / 64);
    c.AddUnit("cor (Biblical)", "", 0.00250277499182L);
    c.AddUnit("homer (Biblical)", "", 0.00250277499182L);
    c.AddUnit("ephah (Biblical)", "", 0.0250277499182L);
    c.AddUnit("seah (Biblical)", "", 0.0750832497548L);
    c.AddUnit("omer (Biblical)", "", 0.250277499182L);
    c.AddUnit("cab (Biblical)", "", 0.450499498528L);
    c.AddUnit("log (Biblical)", "", 1.80199799411L);
    categories.Symbols.Add(c.Name, VolumeDrySymbols);
}

}  // namespace quantora::builders
