// SPDX-License-Identifier: GPL-3.0-or-later
// Custom data that another copy of the program added to the settings file while this one ran
// (one user on two displays, each with a copy of its own): kept when this copy saves after it,
// instead of being overwritten by what this copy holds.
#pragma once

#include <string>
#include <vector>

#include "settings/IniFile.h"

namespace quantora {

class TCategories;

struct TStoredUnit {
    std::string Category;
    std::string Name;
    std::string Data;  // the factor as the file stores it, with the reader's decimal character
    std::string Based;
};

// The custom categories and units a settings file lists, by name.
struct TStoredCustomData {
    std::vector<std::string> Categories;
    std::vector<TStoredUnit> Units;
};

// What `ini` stores; factors use `decimalChar` whatever decimal character the file was written
// with.
[[nodiscard]] TStoredCustomData StoredCustomData(const TIniFile& ini,
                                                 const std::string& decimalChar);

// What the file holds now that it did not hold when this copy read it, and that this copy has
// nothing of that name for: another copy's additions. Units count only in categories this copy
// has; a category this copy removed takes the other copy's units in it along.
[[nodiscard]] TStoredCustomData AddedByOtherCopies(const TStoredCustomData& readAtStart,
                                                   const TStoredCustomData& inFile,
                                                   const TCategories& ours);

// Appends `additions` to the lists of `ini` (as SaveConfig wrote them), within the registry's
// limits. The sections of added categories are still in the file: only their names are listed.
void AppendCustomData(TIniFile& ini, const TStoredCustomData& additions);

}  // namespace quantora
