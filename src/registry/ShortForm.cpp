#include "registry/ShortForm.h"

#include "registry/Registry.h"
#include "registry/UnitLookup.h"

namespace quantora {

bool IsUnitSeparator(std::string_view word) {
    return word == "to" || word == "in";
}

bool IsShortForm(std::span<const std::string> words) {
    return words.size() == 3 || (words.size() == 4 && IsUnitSeparator(words[2]));
}

std::vector<int> CategoriesHolding(const TCategories& categories, std::string_view from,
                                   const std::string_view* to) {
    std::vector<int> holding;
    for (int c = 1; c <= categories.Count(); ++c) {
        if (Fits(MatchUnit(categories, c, from)) &&
            (to == nullptr || Fits(MatchUnit(categories, c, *to)))) {
            holding.push_back(c);
        }
    }
    return holding;
}

}  // namespace quantora
