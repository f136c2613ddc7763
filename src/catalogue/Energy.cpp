// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

namespace quantora::builders {

using definition::btuIT;
using definition::btuTh;
using definition::calorieIT;
using definition::calorieTh;
using definition::footPound;
using definition::gravity;

constexpr TUnitSymbols ForceSymbols[] = {
    {"kilonewton", "kN"},
    {"newton", "N|newtons"},
    {"millinewton", "mN"},
    {"dyne", "dyn"},
    {"kilogram force", "kgf|kp|kilopond|kilogram-force"},
    {"gram force", "gf|gram-force"},
    {"kip force", "kip|kipf|klbf|kip-force"},
    {"pound force", "lbf|pound-force"},
    {"ounce force", "ozf|ounce-force"},
    {"poundal", "pdl"},
};

void BuildForce(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Force"));
    using definition::poundForce;
    c.AddUnit("kilonewton", "", 1 / prefix::kilo);
    c.AddUnit("newton", "", 1);
    c.AddUnit("millinewton", "", 1 / prefix::milli);
    c.AddUnit("dyne", "", 100000);
    c.AddUnit("joule/meter", "", 1);
    c.AddUnit("joule/centimeter", "", prefix::centi);
    c.AddUnit("kilogram force", "", 1 / gravity);
    c.AddUnit("gram force", "", 1000 / gravity);
    c.AddUnit("ton (long) force", "", 1 / (2240 * poundForce));
    c.AddUnit("ton force", "", 1 / (2000 * poundForce));
    c.AddUnit("kip force", "", 1 / (1000 * poundForce));
    c.AddUnit("pound force", "", 1 / poundForce);
    c.AddUnit("ounce force", "", 16 / poundForce);
    c.AddUnit("poundal", "", 1 / (definition::pound * definition::foot));
    categories.Symbols.Add(c.Name, ForceSymbols);
}

constexpr TUnitSymbols EnergySymbols[] = {
    {"gigajoule", "GJ"},
    {"megajoule", "MJ"},
    {"kilojoule", "kJ"},
    {"joule", "J|joules"},
    {"millijoule", "mJ"},
    {"microjoule", "µJ|μJ|uJ"},
    {"nanojoule", "nJ"},
    {"attojoule", "aJ"},
    {"gigawatt-hour", "GWh|GW·h|gigawatt hour"},
    {"megawatt-hour", "MWh|MW·h|megawatt hour"},
    {"kilowatt-hour", "kWh|kW·h|kW h|kilowatt hour|kilowatt hours"},
    {"watt-hour", "Wh|W·h|watt hour"},
    {"watt-second", "Ws|W·s|watt second"},
    {"horsepower-hour", "hph|hp·h|horsepower hour"},
    // A calorie is one of two sizes by its table, or the food calorie of a thousand.
    {"kilocalorie (international table)", "?kcal|?kilocalorie"},
    {"kilocalorie (thermochemical)", "?kcal|?kilocalorie"},
    {"calorie (international table)", "?cal|?calorie"},
    {"calorie (thermochemical)", "?cal|?calorie"},
    {"calorie (nutritional)", "Cal|food calorie|?calorie"},
    // The BTU of the international steam table is the one meant unless said otherwise.
    {"BTU (international table)", "Btu|BTU|btu|BTUs"},
    {"BTU (thermochemical)", "Btu_th|BTU_th"},
    {"therm", "thm"},
    {"newton-meter", "N·m|N m|Nm|newton meter"},
    {"dyne-centimeter", "dyn·cm"},
    {"gram force-centimeter", "gf·cm"},
    {"kilogram force-centimeter", "kgf·cm"},
    {"gram force-meter", "gf·m"},
    {"kilogram force-meter", "kgf·m"},
    {"pound force-foot", "lbf·ft|lbf ft"},
    {"pound force-inch", "lbf·in|lbf in"},
    {"ounce force-inch", "ozf·in"},
    {"foot-pound",
     "ft·lb|ft-lb|ft lb|foot pound|ft·lbf|ft-lbf|ft lbf|foot-pound force|ft-lbs|ft lbs"},
    {"inch-pound", "in·lb|in-lb|in lb|in-lbs|in lbs|inch pound"},
    {"inch-ounce", "in·oz|in-oz"},
    {"poundal-foot", "pdl·ft"},
    {"megaelectron volt", "MeV"},
    {"kiloelectron volt", "keV"},
    {"electron volt", "eV|electronvolt"},
};

void BuildEnergy(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Energy"));
    const long double electronVolt = 1.602176634e-19L;          // joules
    const long double tonOfExplosive = 1000000000 * calorieTh;  // joules
    c.AddUnit("gigajoule", "", 1 / prefix::giga);
    c.AddUnit("megajoule", "", 1 / prefix::mega);
    c.AddUnit("kilojoule", "", 1 / prefix::kilo);
    c.AddUnit("joule", "", 1);
    c.AddUnit("millijoule", "", 1 / prefix::milli);
    c.AddUnit("microjoule", "", 1 / prefix::micro);
    c.AddUnit("nanojoule", "", 1 / prefix::nano);
    c.AddUnit("attojoule", "", 1 / prefix::atto);
    c.AddUnit("erg", "", 10000000);
    c.AddUnit("gigawatt-hour", "", 1.0L / 3600 / prefix::giga);
    c.AddUnit("megawatt-hour", "", 1.0L / 3600 / prefix::mega);
    c.AddUnit("kilowatt-hour", "", 1.0L / 3600 / prefix::kilo);
    c.AddUnit("watt-hour", "", 1.0L / 3600);
    c.AddUnit("watt-second", "", 1);
    c.AddUnit("horsepower-hour", "", 1 / (550 * 3600 * footPound));
    c.AddUnit("kilocalorie (international table)", "", 1 / calorieIT / prefix::kilo);
    c.AddUnit("kilocalorie (thermochemical)", "", 1 / calorieTh / prefix::kilo);
    c.AddUnit("calorie (international table)", "", 1 / calorieIT);
    c.AddUnit("calorie (thermochemical)", "", 1 / calorieTh);
    c.AddUnit("calorie (nutritional)", "", 1 / calorieIT / 1000);
    c.AddUnit("BTU (international table)", "", 1 / btuIT);
    c.AddUnit("BTU (thermochemical)", "", 1 / btuTh);
    c.AddUnit("MBTU", "", 1 / (1000 * btuIT));
    c.AddUnit("ton-hour (refrigeration)", "", 1 / (12000 * btuIT));
    c.AddUnit("gigaton", "", 1 / tonOfExplosive / prefix::giga);
    c.AddUnit("megaton", "", 1 / tonOfExplosive / prefix::mega);
    c.AddUnit("kiloton", "", 1 / tonOfExplosive / prefix::kilo);
    c.AddUnit("ton (explosives)", "", 1 / tonOfExplosive);
    c.AddUnit("newton-meter", "", 1);
    c.AddUnit("dyne-centimeter", "", 10000000);
    c.AddUnit("gram force-centimeter", "", 1 / (gravity * prefix::milli * prefix::centi));
    c.AddUnit("kilogram force-centimeter", "", 1 / (gravity * prefix::centi));
    c.AddUnit("gram force-meter", "", 1 / (gravity * prefix::milli));
    c.AddUnit("kilogram force-meter", "", 1 / gravity);
    c.AddUnit("meter-kilopond", "mkp", 1 / gravity);
    c.AddUnit("pound force-foot", "", 1 / footPound);
    c.AddUnit("pound force-inch", "", 12 / footPound);
    c.AddUnit("ounce force-inch", "", 12 * 16 / footPound);
    c.AddUnit("foot-pound", "", 1 / footPound);
    c.AddUnit("inch-pound", "", 12 / footPound);
    c.AddUnit("inch-ounce", "", 12 * 16 / footPound);
    c.AddUnit("poundal-foot", "", 1 / (definition::pound * Square(definition::foot)));
    c.AddUnit("therm", "", 1 / (100000 * btuIT));
    c.AddUnit("megaelectron volt", "", 1 / electronVolt / prefix::mega);
    c.AddUnit("kiloelectron volt", "", 1 / electronVolt / prefix::kilo);
    c.AddUnit("electron volt", "", 1 / electronVolt);
    categories.Symbols.Add(c.Name, EnergySymbols);
}

constexpr TUnitSymbols PowerSymbols[] = {
    {"megawatt", "MW|megawatts"},
    {"kilowatt", "kW|kilowatts"},
    {"watt", "W|watts"},
    {"milliwatt", "mW"},
    {"horsepower", "hp|HP"},
    {"horsepower (boiler)", "boiler horsepower"},
    {"pferdestärke (ps)", "PS|metric horsepower"},
    {"BTU/hour (international table)",
     "Btu/h|BTU/h|Btu/hr|BTU/hr|BTUH|Btuh|BTU/H|BTU per hour|BTUs per hour"},
    {"BTU/minute (international table)", "Btu/min|BTU/min"},
    {"BTU/second (international table)", "Btu/s|BTU/s"},
    {"BTU/hour (thermochemical)", "Btu_th/h"},
    {"BTU/minute (thermochemical)", "Btu_th/min"},
    {"BTU/second (thermochemical)", "Btu_th/s"},
    {"ton (refrigeration)", "TR|RT|refrigeration ton|ton of refrigeration"},
    {"kilocalorie/hour (international table)", "?kcal/h"},
    {"kilocalorie/hour (thermochemical)", "?kcal/h"},
    {"calorie/second (international table)", "?cal/s"},
    {"calorie/second (thermochemical)", "?cal/s"},
    {"pound-foot/second", "ft·lbf/s|ft·lb/s"},
    {"pound-foot/minute", "ft·lbf/min|ft·lb/min"},
};

void BuildPower(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Power"));
    c.AddUnit("megawatt", "", 1 / prefix::mega);
    c.AddUnit("kilowatt", "", 1 / prefix::kilo);
    c.AddUnit("watt", "", 1);
    c.AddUnit("milliwatt", "", 1 / prefix::milli);
    c.AddUnit("horsepower", "", 1 / (550 * footPound));
    c.AddUnit("horsepower (boiler)", "", 1 / 9809.5L);
    c.AddUnit("pferdestärke (ps)", "", 1 / (75 * gravity));
    c.AddUnit("BTU/hour (international table)", "", 60 * 60 / btuIT);
    c.AddUnit("BTU/minute (international table)", "", 60 / btuIT);
    c.AddUnit("BTU/second (international table)", "", 1 / btuIT);
    c.AddUnit("BTU/hour (thermochemical)", "", 60 * 60 / btuTh);
    c.AddUnit("BTU/minute (thermochemical)", "", 60 / btuTh);
    c.AddUnit("BTU/second (thermochemical)", "", 1 / btuTh);
    c.AddUnit("MBTU/hour", "", 60 * 60 / (1000 * btuIT));
    c.AddUnit("MBH", "", 60 * 60 / (1000 * btuIT));
    c.AddUnit("ton (refrigeration)", "", 60 * 60 / (12000 * btuIT));
    c.AddUnit("kilocalorie/hour (international table)", "", 1 / calorieIT / prefix::kilo * 60 * 60);
    c.AddUnit("kilocalorie/minute (international table)", "", 1 / calorieIT / prefix::kilo * 60);
    c.AddUnit("kilocalorie/second (international table)", "", 1 / calorieIT / prefix::kilo);
    c.AddUnit("calorie/hour (international table)", "", 1 / calorieIT * 60 * 60);
    c.AddUnit("calorie/minute (international table)", "", 1 / calorieIT * 60);
    c.AddUnit("calorie/second (international table)", "", 1 / calorieIT);
    c.AddUnit("kilocalorie/hour (thermochemical)", "", 1 / calorieTh / prefix::kilo * 60 * 60);
    c.AddUnit("kilocalorie/minute (thermochemical)", "", 1 / calorieTh / prefix::kilo * 60);
    c.AddUnit("kilocalorie/second (thermochemical)", "", 1 / calorieTh / prefix::kilo);
    c.AddUnit("calorie/hour (thermochemical)", "", 1 / calorieTh * 60 * 60);
    c.AddUnit("calorie/minute (thermochemical)", "", 1 / calorieTh * 60);
    c.AddUnit("calorie/second (thermochemical)", "", 1 / calorieTh);
    c.AddUnit("pound-foot/hour", "", 60 * 60 / footPound);
    c.AddUnit("pound-foot/minute", "", 60 / footPound);
    c.AddUnit("pound-foot/second", "", 1 / footPound);
    categories.Symbols.Add(c.Name, PowerSymbols);
}

}  // namespace quantora::builders
