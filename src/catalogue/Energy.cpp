#include "catalogue/Builders.h"

namespace quantora::builders {
namespace {

// International-table BTU per joule.
constexpr long double btu = 0.000947817120313317L;
// Joules per international-table calorie and per thermochemical calorie.
constexpr long double calorieIT = 4.1868L;
constexpr long double calorieTh = 4.184L;
constexpr long double gramsPerPound = 453.59237L;

}  // namespace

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
    const long double poundForce = 0.2248089431L;  // pounds force per newton
    c.AddUnit("kilonewton", "", 1 / prefix::kilo);
    c.AddUnit("newton", "", 1);
    c.AddUnit("millinewton", "", 1 / prefix::milli);
    c.AddUnit("dyne", "", 100000);
    c.AddUnit("joule/meter", "", 1);
    c.AddUnit("joule/centimeter", "", 1 / prefix::centi);
    c.AddUnit("kilogram force", "", poundForce * gramsPerPound / prefix::kilo);
    c.AddUnit("gram force", "", poundForce * gramsPerPound);
    c.AddUnit("ton (long) force", "", poundForce / 2240);
    c.AddUnit("ton force", "", poundForce / 2000);
    c.AddUnit("kip force", "", poundForce / 1000);
    c.AddUnit("pound force", "", poundForce);
    c.AddUnit("ounce force", "", poundForce * 16);
    c.AddUnit("poundal", "", 7.23301385121L);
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
    const long double footPound = 0.7375621493L;  // foot-pounds per joule
    const long double electronVolt = 6.241807627e18L;
    const long double caloriesPerTon = 1000000000.0L;  // of explosive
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
    c.AddUnit("horsepower-hour", "", 0.0000003725061361111L);
    c.AddUnit("kilocalorie (international table)", "", 1 / calorieIT / prefix::kilo);
    c.AddUnit("kilocalorie (thermochemical)", "", 1 / calorieTh / prefix::kilo);
    c.AddUnit("calorie (international table)", "", 1 / calorieIT);
    c.AddUnit("calorie (thermochemical)", "", 1 / calorieTh);
    c.AddUnit("calorie (nutritional)", "", 1 / calorieIT / 1000);
    c.AddUnit("BTU (international table)", "", btu);
    c.AddUnit("BTU (thermochemical)", "", 0.0009484516527L);
    c.AddUnit("MBTU", "", btu / 1000);
    c.AddUnit("ton-hour (refrigeration)", "", btu / 12000);
    c.AddUnit("gigaton", "", 1 / calorieTh / caloriesPerTon / prefix::giga);
    c.AddUnit("megaton", "", 1 / calorieTh / caloriesPerTon / prefix::mega);
    c.AddUnit("kiloton", "", 1 / calorieTh / caloriesPerTon / prefix::kilo);
    c.AddUnit("ton (explosives)", "", 1 / calorieTh / caloriesPerTon);
    c.AddUnit("newton-meter", "", 1);
    c.AddUnit("dyne-centimeter", "", 10000000);
    c.AddUnit("gram force-centimeter", "", footPound * gramsPerPound * 2.54L * 12);
    c.AddUnit("kilogram force-centimeter", "",
              footPound * gramsPerPound * 2.54L * 12 / prefix::kilo);
    c.AddUnit("gram force-meter", "", footPound * gramsPerPound * 2.54L * 12 * prefix::centi);
    c.AddUnit("kilogram force-meter", "",
              footPound * gramsPerPound * 2.54L * 12 / prefix::kilo * prefix::centi);
    c.AddUnit("meter-kilopond", "mkp",
              footPound * gramsPerPound * 2.54L * 12 / prefix::kilo * prefix::centi);
    c.AddUnit("pound force-foot", "", footPound);
    c.AddUnit("pound force-inch", "", footPound * 12);
    c.AddUnit("ounce force-inch", "", footPound * 12 * 16);
    c.AddUnit("foot-pound", "", footPound);
    c.AddUnit("inch-pound", "", footPound * 12);
    c.AddUnit("inch-ounce", "", footPound * 12 * 16);
    c.AddUnit("poundal-foot", "", 23.7303604571L);
    c.AddUnit("therm", "", 1.0L / 105505600);
    c.AddUnit("megaelectron volt", "", electronVolt / prefix::mega);
    c.AddUnit("kiloelectron volt", "", electronVolt / prefix::kilo);
    c.AddUnit("electron volt", "", electronVolt);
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
    const long double btuTh = 0.0009484516527L;
    const long double poundFootPerMinute = 44.2537289567L;
    c.AddUnit("megawatt", "", 1 / prefix::mega);
    c.AddUnit("kilowatt", "", 1 / prefix::kilo);
    c.AddUnit("watt", "", 1);
    c.AddUnit("milliwatt", "", 1 / prefix::milli);
    c.AddUnit("horsepower", "", 0.0013410220896L);
    c.AddUnit("horsepower (boiler)", "", 0.000102009588901L);
    c.AddUnit("pferdestärke (ps)", "", 1 / 735.49875L);
    c.AddUnit("BTU/hour (international table)", "", btu * 60 * 60);
    c.AddUnit("BTU/minute (international table)", "", btu * 60);
    c.AddUnit("BTU/second (international table)", "", btu);
    c.AddUnit("BTU/hour (thermochemical)", "", btuTh * 60 * 60);
    c.AddUnit("BTU/minute (thermochemical)", "", btuTh * 60);
    c.AddUnit("BTU/second (thermochemical)", "", btuTh);
    c.AddUnit("MBTU/hour", "", btu * 60 * 60 / 1000);
    c.AddUnit("MBH", "", btu * 60 * 60 / 1000);
    c.AddUnit("ton (refrigeration)", "", btu * 60 * 60 / 12000);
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
    c.AddUnit("pound-foot/hour", "", 2655.223737402L);
    c.AddUnit("pound-foot/minute", "", poundFootPerMinute);
    c.AddUnit("pound-foot/second", "", poundFootPerMinute / 60);
    categories.Symbols.Add(c.Name, PowerSymbols);
}

}  // namespace quantora::builders
