// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered keys of the settings file's lists ("Custom001Name", "Custom002" ...).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/IniFile.h"

namespace quantora {

// A 1-based number in the "%.3d" form of the file's keys: "001", "012", "1000".
std::string Numbered(int number);

// The numbers k, ascending, for which "<prefix><k in %.3d form><suffix>" is a key of the
// section. Reading goes through these rather than 1 to a stored count, so a count from a damaged
// file never drives a loop beyond the keys that exist.
[[nodiscard]] std::vector<int> NumberedKeys(const TIniFile& ini, std::string_view section,
                                            std::string_view prefix, std::string_view suffix,
                                            int count);

}  // namespace quantora
