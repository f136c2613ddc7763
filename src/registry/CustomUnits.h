// Rules of the custom categories and custom units dialogs that need no screen: the status lines,
// how a custom unit's size is shown again, its factor from a typed value, and the name checks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quantora {

class TParser;
class TUnits;

// `singular` when `count` is exactly 1, otherwise `plural` ("unit." / "units.").
std::string PickText(long long count, std::string_view singular, std::string_view plural);

// "The selected category contains N unit." or "... N units.".
std::string CategoryStatsText(int unitCount);

// How unit `unit` (1-based) of `category` is shown: 1 unit = Value Reference. Position is the
// reference's index into the category's UnitNames, or -1 when the unit is the only one.
struct TUnitRelation {
    int Position = -1;
    std::string Value;
    std::string Reference;
};
TUnitRelation GetUnitRelation(const TUnits& category, int unit, const std::string& decimalChar);

// The status line of the Custom Units dialog for unit `unit` of `category`.
std::string UnitStatsText(const TUnits& category, int unit, const std::string& decimalChar);

// Why a custom unit's definition is refused, in the order the checks run.
enum class TUnitCheck { Ok, NameTaken, BasedOnItself, InvalidValue, ZeroValue };

// The message the user sees for a refused definition (empty for Ok).
std::string UnitCheckMessage(TUnitCheck check);

// Result of reading the typed value of a custom unit.
struct TUnitValue {
    TUnitCheck Check = TUnitCheck::Ok;
    long double Value = 0;
};

// Reads `valueText` through the evaluator: not an expression (or not a finite number) is
// InvalidValue, zero is ZeroValue.
TUnitValue ReadUnitValue(TParser& parser, const std::string& valueText);

// Checks a custom unit before it is stored, in the order the user is told:
// the (trimmed) name against every name in `unitNames` (`ownName` may keep its own name in
// another case; empty when adding), the reference against the unit itself, then the value.
TUnitCheck CheckCustomUnit(const std::vector<std::string>& unitNames, const std::string& name,
                           const std::string& ownName, const std::string& referenceName,
                           TParser& parser, const std::string& valueText);

// One new unit equal to `value` units of a reference with `referenceFactor` has this factor;
// nothing when the result is not a finite, non-zero number.
std::optional<long double> CustomFactor(long double referenceFactor, long double value);

// After custom unit `except` was renamed from `oldName` to `newName`, every other custom unit of
// the category defined against `oldName` (exact text) follows the new name. Factors stay.
void RenameBasedOn(TUnits& category, int except, const std::string& oldName,
                   const std::string& newName);

// True when `name` is free among `names` (a to z folded); `ownName`, when not empty, is the
// present name of the entry being renamed, which may keep its name in another case.
bool IsNameFree(const std::vector<std::string>& names, const std::string& name,
                const std::string& ownName);

// `text` without leading and trailing blanks and control characters.
std::string TrimName(std::string_view text);

}  // namespace quantora
