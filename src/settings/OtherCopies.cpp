// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OtherCopies.h"

#include <algorithm>

#include "registry/Names.h"
#include "registry/Registry.h"
#include "settings/NumberedKeys.h"
#include "settings/SettingsFile.h"

namespace quantora {
namespace {

bool HoldsCategory(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& each) { return SameName(each, name); });
}

bool HoldsUnit(const std::vector<TStoredUnit>& units, const TStoredUnit& unit) {
    return std::any_of(units.begin(), units.end(), [&](const TStoredUnit& each) {
        return SameName(each.Category, unit.Category) && SameName(each.Name, unit.Name);
    });
}

}  // namespace

TStoredCustomData StoredCustomData(const TIniFile& ini, const std::string& decimalChar) {
    TStoredCustomData stored;
    const int count = ini.ReadInteger(CustomCategoriesSection, "Count", 0);
    for (const int k : NumberedKeys(ini, CustomCategoriesSection, "Custom", "", count)) {
        stored.Categories.push_back(
            ini.ReadString(CustomCategoriesSection, "Custom" + Numbered(k), ""));
    }
    const std::string fileDecimalChar = ini.ReadString(MainSection, "DecimalChar", decimalChar);
    for (const std::string& section : ini.Sections()) {
        const int units = ini.ReadInteger(section, "CustomCount", 0);
        for (const int j : NumberedKeys(ini, section, "Custom", "Name", units)) {
            const std::string prefix = "Custom" + Numbered(j);
            stored.Units.push_back(
                TStoredUnit{section, ini.ReadString(section, prefix + "Name", ""),
                            ReplaceChars(ini.ReadString(section, prefix + "Data", ""),
                                         fileDecimalChar, decimalChar),
                            ini.ReadString(section, prefix + "Based", "")});
        }
    }
    return stored;
}

TStoredCustomData AddedByOtherCopies(const TStoredCustomData& readAtStart,
                                     const TStoredCustomData& inFile, const TCategories& ours) {
    TStoredCustomData added;
    for (const std::string& name : inFile.Categories) {
        if (!name.empty() && !HoldsCategory(readAtStart.Categories, name) &&
            ours.FindCategory(name) == -1) {
            added.Categories.push_back(name);
        }
    }
    for (const TStoredUnit& unit : inFile.Units) {
        const int category = ours.FindCategory(unit.Category);
        if (!unit.Name.empty() && category != -1 && !HoldsUnit(readAtStart.Units, unit) &&
            ours.Item(category).FindUnit(unit.Name) == -1 && !ours.Item(category).Locked) {
            added.Units.push_back(unit);
        }
    }
    return added;
}

void AppendCustomData(TIniFile& ini, const TStoredCustomData& additions) {
    int categories = ini.ReadInteger(CustomCategoriesSection, "Count", 0);
    for (const std::string& name : additions.Categories) {
        if (categories < MaxCategories) {
            ini.WriteString(CustomCategoriesSection, "Custom" + Numbered(++categories), name);
            ini.WriteInteger(CustomCategoriesSection, "Count", categories);
        }
    }
    for (const TStoredUnit& unit : additions.Units) {
        int units = ini.ReadInteger(unit.Category, "CustomCount", 0);
        if (units >= MaxUnitsPerCategory) {
            continue;
        }
        const std::string prefix = "Custom" + Numbered(++units);
        ini.WriteString(unit.Category, prefix + "Name", unit.Name);
        ini.WriteString(unit.Category, prefix + "Data", unit.Data);
        ini.WriteString(unit.Category, prefix + "Based", unit.Based);
        ini.WriteInteger(unit.Category, "CustomCount", units);
    }
}

}  // namespace quantora
