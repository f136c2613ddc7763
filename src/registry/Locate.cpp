#include "registry/Locate.h"

#include <algorithm>

#include "registry/CustomUnits.h"
#include "registry/Names.h"
#include "registry/Registry.h"
#include "settings/Config.h"

namespace quantora {
namespace {

void SortNames(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return NameLess(a, b); });
}

}  // namespace

std::string LocateKey(std::string_view text) {
    return AsciiUpper(TrimName(text));
}

bool LocateMatches(std::string_view key, std::string_view name, int findStyle) {
    if (key.empty()) {
        return true;
    }
    const std::string upper = AsciiUpper(name);
    if (findStyle == FindStartOfName) {
        return upper.compare(0, key.size(), key) == 0;
    }
    return upper.find(key) != std::string::npos;
}

TLocateResult SearchUnits(const TCategories& categories, std::string_view text, int findStyle) {
    const std::string key = LocateKey(text);
    TLocateResult result;
    for (int c = 1; c <= categories.Count(); ++c) {
        const TUnits& category = categories.Item(c);
        bool found = false;
        for (int u = 1; u <= category.Count(); ++u) {
            const std::string& name = category.Unit(u).Name;
            if (LocateMatches(key, name, findStyle)) {
                result.Names.push_back(name);
                found = true;
            }
        }
        result.CategoryCount += found ? 1 : 0;
    }
    SortNames(result.Names);
    return result;
}

TLocateResult SearchCategories(const TCategories& categories, std::string_view text,
                               int findStyle) {
    const std::string key = LocateKey(text);
    TLocateResult result;
    for (int c = 1; c <= categories.Count(); ++c) {
        const std::string& name = categories.Item(c).Name;
        if (LocateMatches(key, name, findStyle)) {
            result.Names.push_back(name);
        }
    }
    result.CategoryCount = static_cast<int>(result.Names.size());
    SortNames(result.Names);
    return result;
}

std::string UnitMatchesText(int unitCount, int categoryCount) {
    return std::to_string(unitCount) + " unit" + PickText(unitCount, "", "s") + " from " +
           CategoryMatchesText(categoryCount);
}

std::string CategoryMatchesText(int categoryCount) {
    return std::to_string(categoryCount) + " categor" + PickText(categoryCount, "y is", "ies are") +
           " displayed.";
}

std::optional<TUnitLocation> LocateUnit(const TCategories& categories, const std::string& name) {
    for (int c = 1; c <= categories.Count(); ++c) {
        const int unit = categories.Item(c).FindUnit(name);
        if (unit >= 1) {
            return TUnitLocation{c, unit};
        }
    }
    return std::nullopt;
}

std::string ReplaceFirst(std::string text, std::string_view pattern, std::string_view replacement) {
    const std::size_t at = text.find(pattern);
    if (!pattern.empty() && at != std::string::npos) {
        text.replace(at, pattern.size(), replacement);
    }
    return text;
}

}  // namespace quantora
