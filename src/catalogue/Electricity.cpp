// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

namespace quantora::builders {
namespace {

using definition::lightSpeed;
// Statmhos to the siemens and statfarads to the farad: c² × 10^-5.
constexpr long double statPerSI = lightSpeed * lightSpeed * 1e-5L;

}  // namespace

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
    c.AddUnit("statmho", "", statPerSI);
    categories.Symbols.Add(c.Name, ConductanceSymbols);
}

constexpr TUnitSymbols CapacitanceSymbols[] = {
    {"farad", "F"},
};

void BuildCapacitance(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Capacitance"));
    c.AddUnit("abfarad", "", 1 / prefix::giga);
    c.AddUnit("farad", "", 1);
    c.AddUnit("statfarad", "", statPerSI);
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
    c.AddUnit("statcoulomb", "", 10 * lightSpeed);
    c.AddUnit("franklin", "", 10 * lightSpeed);
    c.AddUnit("ampere-hour", "", 1.0L / 60 / 60);
    c.AddUnit("ampere-minute", "", 1.0L / 60);
    c.AddUnit("ampere-second", "", 1);
    // The charge of a mole of electrons: the Avogadro constant times the elementary charge.
    c.AddUnit("faraday", "", 1 / (6.02214076e23L * 1.602176634e-19L));
    categories.Symbols.Add(c.Name, ChargeSymbols);
}

}  // namespace quantora::builders
