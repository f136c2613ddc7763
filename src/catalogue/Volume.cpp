// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Volumes in cubic meters: the US gallon of 231 cubic inches of 1959 and the UK gallon of
    // 4.54609 liters. The UK spoons are the imperial ones, 1/256 and 1/768 UK gallon.
    const long double cubicInch = Cube(definition::inch);
    const long double cubicFoot = 1728 * cubicInch;
    const long double gallon = 231 * cubicInch;
    const long double ukGallon = definition::ukGallonLiters * Cube(prefix::deci);
    const long double barrel = 31.5L * gallon;
    const long double cor = 0.22L;  // the Biblical cor, in cubic meters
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
    c.AddUnit("barrel", "", 1 / barrel);
    c.AddUnit("barrel (oil)", "", 1 / (42 * gallon));
    c.AddUnit("gallon", "", 1 / gallon);
    c.AddUnit("gallon (UK)", "", 1 / ukGallon);
    c.AddUnit("quart", "", 4 / gallon);
    c.AddUnit("quart (UK)", "", 4 / ukGallon);
    c.AddUnit("pint", "", 8 / gallon);
    c.AddUnit("pint (UK)", "", 8 / ukGallon);
    c.AddUnit("cup", "", 16 / gallon);
    c.AddUnit("cup (UK)", "", 16 / ukGallon);
    c.AddUnit("ounce", "", 128 / gallon);
    c.AddUnit("ounce (UK)", "", 160 / ukGallon);
    c.AddUnit("tablespoon", "", 256 / gallon);
    c.AddUnit("tablespoon (UK)", "", 256 / ukGallon);
    c.AddUnit("dessertspoon", "", 384 / gallon);
    c.AddUnit("dessertspoon (UK)", "", 384 / ukGallon);
    c.AddUnit("teaspoon", "", 768 / gallon);
    c.AddUnit("teaspoon (UK)", "", 768 / ukGallon);
    c.AddUnit("gill", "", 32 / gallon);
    c.AddUnit("gill (UK)", "", 32 / ukGallon);
    c.AddUnit("hogshead", "", 1 / (2 * barrel));
    c.AddUnit("yard³", "", 1 / (27 * cubicFoot));
    c.AddUnit("foot³", "", 1 / cubicFoot);
    c.AddUnit("inch³", "", 1 / cubicInch);
    c.AddUnit("ccf", "", 1 / (100 * cubicFoot));
    c.AddUnit("hundred-foot³", "", 1 / (100 * cubicFoot));
    c.AddUnit("acre-foot", "", 1 / (43560 * cubicFoot));
    c.AddUnit("acre-inch", "", 1 / (3630 * cubicFoot));
    c.AddUnit("dekastere", "", 0.1L);
    c.AddUnit("stere", "", 1);
    c.AddUnit("decistere", "", 10);
    c.AddUnit("cord", "", 1 / (128 * cubicFoot));
    c.AddUnit("board foot", "", 1 / (cubicFoot / 12));
    c.AddUnit("tun", "", 1 / (252 * gallon));
    c.AddUnit("cor (Biblical)", "", 1 / cor);
    c.AddUnit("homer (Biblical)", "", 1 / cor);
    c.AddUnit("bath (Biblical)", "", 1 / cor * 10);
    c.AddUnit("hin (Biblical)", "", 1 / cor * 10 * 6);
    c.AddUnit("cab (Biblical)", "", 1 / cor * 10 * 6 * 3);
    c.AddUnit("log (Biblical)", "", 1 / cor * 10 * 6 * 3 * 4);
    categories.Symbols.Add(c.Name, VolumeSymbols);
}

constexpr TUnitSymbols VolumeDrySymbols[] = {
    {"liter", "L|l|liters"}, {"pint", "pt|dry pt"},    {"quart", "qt|dry qt"},
    {"peck", "pk"},          {"bushel", "bu|bushels"},
};

void BuildVolumeDry(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Volume - Dry"));
    // Dry volumes in dry pints: the bushel of 2150.42 cubic inches holds 64 of them.
    const long double cubicInchesPerPint = 2150.42L / 64;
    const long double cubicInchesPerLiter = Cube(prefix::deci) / Cube(definition::inch);
    const long double liter = cubicInchesPerLiter / cubicInchesPerPint;
    // The Biblical dry measures from an ephah of 22 liters, a tenth of the cor.
    const long double ephah = 22 * liter;
    c.AddUnit("barrel", "", cubicInchesPerPint / 7056);
    c.AddUnit("liter", "", 1 / liter);
    c.AddUnit("pint", "", 1);
    c.AddUnit("quart", "", 1.0L / 2);
    c.AddUnit("peck", "", 1.0L / 16);
    c.AddUnit("bushel", "", 1.0L / 64);
    c.AddUnit("cor (Biblical)", "", 1 / (10 * ephah));
    c.AddUnit("homer (Biblical)", "", 1 / (10 * ephah));
    c.AddUnit("ephah (Biblical)", "", 1 / ephah);
    c.AddUnit("seah (Biblical)", "", 1 / (ephah / 3));
    c.AddUnit("omer (Biblical)", "", 1 / (ephah / 10));
    c.AddUnit("cab (Biblical)", "", 1 / (ephah / 18));
    c.AddUnit("log (Biblical)", "", 1 / (ephah / 72));
    categories.Symbols.Add(c.Name, VolumeDrySymbols);
}

}  // namespace quantora::builders
