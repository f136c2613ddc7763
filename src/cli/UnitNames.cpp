#include "cli/UnitNames.h"

#include "cli/Options.h"
#include "registry/Names.h"
#include "registry/ShortForm.h"
#include "registry/UnitLookup.h"

namespace quantora::cli {
namespace {

constexpr std::size_t ClosestCount = 5;

// "a", "b" and "c": quoted names for a message.
std::string QuotedList(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t k = 0; k < names.size(); ++k) {
        list += (k == 0 ? "" : k + 1 == names.size() ? " or " : ", ") + Quoted(names[k]);
    }
    return list;
}

// An unknown unit, with the names and symbols it may have been meant as.
UsageError UnknownUnit(const TCategories& categories, int category, const std::string& text) {
    std::string message = "unknown unit " + Quoted(text);
    if (category != 0) {
        message += " in " + Quoted(categories.Item(category).Name);
    }
    if (category == 0 && categories.FindCategory(text) >= 1) {
        // A category with an argument left out after it.
        return UsageError(message,
                          Quoted(text) + " is a category: the units and the input follow it");
    }
    const std::vector<std::string> closest = ClosestNames(categories, category, text, ClosestCount);
    return UsageError(message, closest.empty() ? "" : "Did you mean " + QuotedList(closest) + "?");
}

}  // namespace

int NamedUnitPosition(const TCategories& categories, int category, const std::string& text) {
    const TUnitMatch match = MatchUnit(categories, category, text);
    if (match.Unit >= 1) {
        return match.Unit - 1;
    }
    if (!match.Choices.empty()) {
        throw UsageError(Quoted(text) + " in " + Quoted(categories.Item(category).Name) +
                         " may be " + QuotedList(match.Choices) + "; name the unit");
    }
    throw UnknownUnit(categories, category, text);
}

int CategoryHolding(const TCategories& categories, const std::string& from, const std::string* to) {
    const std::string_view toView = to == nullptr ? std::string_view() : std::string_view(*to);
    const std::vector<int> holding =
        CategoriesHolding(categories, from, to == nullptr ? nullptr : &toView);
    if (holding.size() == 1) {
        return holding.front();
    }
    if (CategoriesHolding(categories, from, nullptr).empty()) {
        throw UnknownUnit(categories, 0, from);
    }
    if (to != nullptr && CategoriesHolding(categories, *to, nullptr).empty()) {
        throw UnknownUnit(categories, 0, *to);
    }
    const std::string units = Quoted(from) + (to == nullptr ? "" : " and " + Quoted(*to));
    if (holding.empty()) {
        throw UsageError("no category holds both " + units);
    }
    std::vector<std::string> names;
    names.reserve(holding.size());
    for (const int c : holding) {
        names.push_back(categories.Item(c).Name);
    }
    throw UsageError(units + " may be in " + QuotedList(names) + "; name the category");
}

}  // namespace quantora::cli
