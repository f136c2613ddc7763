// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CustomUnitSize.h"

#include <cmath>

#include "engine/Format.h"
#include "engine/Parser.h"
#include "registry/CustomUnits.h"
#include "registry/Names.h"
#include "registry/Registry.h"
#include "registry/Translate.h"

namespace quantora {

TUnitRelation GetUnitRelation(const TUnits& category, int unit, const std::string& decimalChar) {
    TUnitRelation relation;
    if (category.Count() == 1) {
        return relation;
    }
    const long double factor = category.Unit(unit).Factor;
    const auto relateTo = [&](int reference, long double value) {
        relation.Position = reference - 1;
        relation.Reference = category.Unit(reference).Name;
        relation.Value = FormatGeneral(value, decimalChar);
        return relation;
    };
    const std::string& basedOn = category.Unit(unit).BasedOn;
    const int reference = basedOn.empty() ? -1 : category.FindUnit(basedOn);
    if (reference >= 1) {
        return relateTo(reference, category.Unit(reference).Factor / factor);
    }
    const int base = category.FindBaseUnit();
    if (base == -1 || base == unit) {
        const int other = unit == 1 ? 2 : 1;
        return relateTo(other, category.Unit(other).Factor / factor);
    }
    return relateTo(base, 1.0L / factor);
}

std::string UnitStatsText(const TUnits& category, int unit, const std::string& decimalChar) {
    const std::string& name = category.Unit(unit).Name;
    const TUnitRelation relation = GetUnitRelation(category, unit, decimalChar);
    if (relation.Position == -1) {
        return FillIn(Translate("CustomUnits", "%1 is the base unit."), {name});
    }
    return "1 " + name + " = " + relation.Value + " " + relation.Reference;
}

std::string UnitCheckMessage(TUnitCheck check) {
    switch (check) {
        case TUnitCheck::Ok:
            return {};
        case TUnitCheck::NameTaken:
            return Translate("CustomUnits",
                             "The unit name you have chosen already belongs to another unit in "
                             "this category.You must choose a unique name for this unit.");
        case TUnitCheck::BasedOnItself:
            return Translate(
                "CustomUnits",
                "You cannot base a unit's value on itself.  You must choose a different unit.");
        case TUnitCheck::InvalidValue:
            return Translate("CustomUnits",
                             "The value you have entered for this unit is not a valid number or "
                             "expression.");
        case TUnitCheck::ZeroValue:
            return Translate("CustomUnits", "The value for a unit cannot be zero.");
    }
    return {};
}

TUnitValue ReadUnitValue(TParser& parser, const std::string& valueText) {
    const std::optional<double> value = parser.Evaluate(valueText);
    // An overflow or a division by zero is no size a unit can have.
    if (!value || !std::isfinite(*value)) {
        return {TUnitCheck::InvalidValue, 0};
    }
    if (*value == 0) {
        return {TUnitCheck::ZeroValue, 0};
    }
    return {TUnitCheck::Ok, static_cast<long double>(*value)};
}

TUnitCheck CheckCustomUnit(const std::vector<std::string>& unitNames, const std::string& name,
                           const std::string& ownName, const std::string& referenceName,
                           TParser& parser, const std::string& valueText) {
    if (!IsNameFree(unitNames, name, ownName)) {
        return TUnitCheck::NameTaken;
    }
    if (!ownName.empty() && SameName(referenceName, ownName)) {
        return TUnitCheck::BasedOnItself;
    }
    return ReadUnitValue(parser, valueText).Check;
}

}  // namespace quantora
