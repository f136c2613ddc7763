#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols ConductanceSymbols[] = {
    {"mho", "℧"},     {"megasiemens", "MS"},  {"kilosiemens", "kS"},
    {"siemens", "S"}, {"millisiemens", "mS"}, {"microsiemens", "µS|μS|uS"},
};

void BuildConductance(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Conductance"));
    c.AddUnit("abmho", "", 1 / prefix::giga);
    c.AddUnit("mho", "", 1);
    c.AddUnit("gemmho", "", 1 / prefix::micro);
    c.AddUnit("micromho", "", 1 / prefix::micro);
    c.AddUnit("megasiemens", "", 1 / prefix::mega);
    c.AddUnit("kilosiemens", "", 1 / prefix::kilo);
    c.AddUnit("siemens", "", 1);
    c.AddUnit("millisiemens", "", 1 / prefix::milli);
    c.AddUnit("microsiemens", "", 1 / prefix::micro);
    c.AddUnit("statmho", "", 899000000000);
    categories.Symbols.Add(c.Name, ConductanceSymbols);
}

constexpr TUnitSymbols CapacitanceSymbols[] = {
    {"farad", "F"},
};

void BuildCapacitance(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Capacitance"));
    c.AddUnit("abfarad", "", 1 / prefix::giga);
    c.AddUnit("farad", "", 1);
    c.AddUnit("statfarad", "", 1 / 1.11265e-12L);
    categories.Symbols.Add(c.Name, CapacitanceSymbols);
}

constexpr TUnitSymbols ChargeSymbols[] = {
    {"abcoulomb", "abC"},       {"coulomb", "C"},
    {"statcoulomb", "statC"},   {"ampere-hour", "Ah|A·h|amp hour|ampere hour"},
    {"ampere-minute", "A·min"}, {"ampere-second", "As|A·s"},
};

void BuildCharge(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Charge"));
    c.AddUnit("abcoulomb", "", 1.0L / 10);
    c.AddUnit("coulomb", "", 1);
    c.AddUnit("statcoulomb", "", 1 / 3.33564e-10L);
    c.AddUnit("franklin", "", 1 / 3.33564e-10L);
    c.AddUnit("ampere-hour", "", 1.0L / 60 / 60);
    c.AddUnit("ampere-minute", "", 1.0L / 60);
    c.AddUnit("ampere-second", "", 1);
    c.AddUnit("faraday", "", 1.0L / 96487);
    categories.Symbols.Add(c.Name, ChargeSymbols);
}

}  // namespace quantora::builders
