// SPDX-License-Identifier: GPL-3.0-or-later
// The regional settings the program uses: decimal character, thousands separator and short month
// names of the user's locale, read once by the window and the command line alike.
#pragma once

#include <array>
#include <string>

namespace quantora {

// All texts are UTF-8; a separator may be more than one byte (a narrow no-break space, say).
struct TRegionalSettings {
    std::string DecimalChar = ".";
    std::string ThousandsChar = ",";
    std::array<std::string, 12> ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
};

// What to read: the number separators alone (the month names keep their defaults), or all.
enum class TRegionalParts { Separators, All };

// The thousands separator grouping uses beside `decimalChar`: `thousandsChar`, or "," (or "."
// beside a decimal ",") when it is empty or the same as the decimal character.
std::string UsableThousandsChar(const std::string& thousandsChar, const std::string& decimalChar);

// The settings of the user's locale, as the environment names it (LC_ALL, then LC_NUMERIC or
// LC_TIME, then LANG). The process locale is left as it is. What cannot be read keeps the
// defaults above; a locale without a thousands separator gets "," (or "." beside a decimal ",").
[[nodiscard]] TRegionalSettings ReadRegionalSettings(TRegionalParts parts = TRegionalParts::All);

// The same for the locale named `localeName` ("" is the user's locale).
[[nodiscard]] TRegionalSettings ReadRegionalSettings(const std::string& localeName,
                                                     TRegionalParts parts = TRegionalParts::All);

}  // namespace quantora
