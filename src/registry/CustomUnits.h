// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of the custom categories and custom units dialogs that need no screen and no evaluator:
// the category status line, a custom unit's factor, the based-on bookkeeping and the name checks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quantora {

class TUnits;

// `singular` when `count` is exactly 1, otherwise `plural` ("unit." / "units.").
std::string PickText(long long count, std::string_view singular, std::string_view plural);

// "The selected category contains N unit." or "... N units.".
std::string CategoryStatsText(int unitCount);

// One new unit equal to `value` units of a reference with `referenceFactor` has this factor;
// nothing when the result is not a finite, non-zero number.
[[nodiscard]] std::optional<long double> CustomFactor(long double referenceFactor,
                                                      long double value);

// After custom unit `except` was renamed from `oldName` to `newName`, every other custom unit of
// the category defined against `oldName` (exact text) follows the new name. Factors stay.
void RenameBasedOn(TUnits& category, int except, const std::string& oldName,
                   const std::string& newName);

// True when `name` is free among `names` (a to z folded); `ownName`, when not empty, is the
// present name of the entry being renamed, which may keep its name in another case.
[[nodiscard]] bool IsNameFree(const std::vector<std::string>& names, const std::string& name,
                              const std::string& ownName);

// `text` without leading and trailing blanks and control characters.
std::string TrimName(std::string_view text);

}  // namespace quantora
