// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/UnitNames.h"

#include <algorithm>

#include "cli/Options.h"
#include "registry/Names.h"
#include "registry/ShortForm.h"
#include "registry/UnitLookup.h"

namespace quantora::cli {
namespace {

constexpr std::size_t ClosestCount = 5;

// Without a category, a name two categories share means what people mean by it: a scale's name
// the temperature ("100 fahrenheit"), not the difference ("delta F", "Δ°F"); "quart" or "pint"
// the liquid measure, not the dry one ("dry qt").
// `name` in double quotes as a shell reads it back: the characters a shell gives a meaning inside
// double quotes get a backslash.
std::string ShellQuoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"' || c == '\\' || c == '$' || c == '`') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

// "a", "b" or "c": names quoted for a message, as a shell reads them back.
std::string QuotedList(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t k = 0; k < names.size(); ++k) {
        list += (k == 0 ? "" : k + 1 == names.size() ? " or " : ", ") + ShellQuoted(names[k]);
    }
    return list;
}

// The hint for choices that a shell would split or read as its own: their quotes are typed too.
std::string QuotingHint(const std::vector<std::string>& names) {
    const auto needsQuotes = [](const std::string& name) {
        return name.find_first_of(" ()\"'$`\\;&|<>*?[]#~") != std::string::npos;
    };
    const auto quoted = std::find_if(names.begin(), names.end(), needsQuotes);
    if (quoted == names.end()) {
        return {};
    }
    return "On a command line, type a name with its quotes: " + ShellQuoted(*quoted);
}

// An unknown unit, with the names and symbols it may have been meant as.
UsageError UnknownUnit(const TCategories& categories, int category, const std::string& text) {
    std::string message = "unknown unit " + Quoted(text);
    if (category != 0) {
        message += " in " + Quoted(categories.Item(category).Name);
    }
    if (category == 0 && categories.FindCategory(std::string(TrimEnds(text))) >= 1) {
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
                             " may be " + QuotedList(match.Choices) + "; name the unit",
                         QuotingHint(match.Choices));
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
    const std::string form =
        to == nullptr ? "table CATEGORY FROM INPUT" : "convert CATEGORY FROM TO INPUT";
    throw UsageError(units + " may be in " + QuotedList(names) + "; name the category",
                     "The category goes first in: " + form +
                         ", as in: " + (to == nullptr ? "table " : "convert ") +
                         ShellQuoted(names.front()) + " ...");
}

std::string UnknownCategoryHint(const TCategories& categories, std::string_view name) {
    const std::vector<std::string> closest = ClosestCategoryNames(categories, name, ClosestCount);
    return closest.empty() ? "" : "Did you mean " + QuotedList(closest) + "?";
}

}  // namespace quantora::cli
