// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/CustomUnits.h"

#include <cmath>

#include "registry/Names.h"
#include "registry/Registry.h"
#include "registry/Translate.h"

namespace quantora {

std::string PickText(long long count, std::string_view singular, std::string_view plural) {
    return std::string(count == 1 ? singular : plural);
}

std::string CategoryStatsText(int unitCount) {
    return FillIn(
        PickText(unitCount, Translate("CustomUnits", "The selected category contains %1 unit."),
                 Translate("CustomUnits", "The selected category contains %1 units.")),
        {std::to_string(unitCount)});
}

std::optional<long double> CustomFactor(long double referenceFactor, long double value) {
    if (value == 0) {
        return std::nullopt;
    }
    const long double factor = referenceFactor / value;
    if (!std::isfinite(factor) || factor == 0) {
        return std::nullopt;
    }
    return factor;
}

void RenameBasedOn(TUnits& category, int except, const std::string& oldName,
                   const std::string& newName) {
    if (oldName == newName) {
        return;
    }
    for (int u = 1; u <= category.Count(); ++u) {
        TUnitEntry& entry = category.Unit(u);
        if (u != except && entry.Custom && entry.BasedOn == oldName) {
            entry.BasedOn = CutToCharacters(newName);
        }
    }
}

bool IsNameFree(const std::vector<std::string>& names, const std::string& name,
                const std::string& ownName) {
    if (!ownName.empty() && SameName(name, ownName)) {
        return true;
    }
    for (const std::string& other : names) {
        if (SameName(other, name)) {
            return false;
        }
    }
    return true;
}

std::string TrimName(std::string_view text) {
    return std::string(TrimEnds(text));
}

}  // namespace quantora
