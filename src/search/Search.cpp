// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/Search.h"

#include <algorithm>

#include "engine/ConvertValue.h"
#include "engine/Parser.h"
#include "engine/Regional.h"
#include "registry/ShortForm.h"
#include "registry/UnitLookup.h"
#include "search/CommonUnits.h"
#include "settings/Session.h"

namespace quantora::search {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The words of the text; none when there are more than a conversion has.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t k = 0;
    while (k < text.size()) {
        while (k < text.size() && IsBlank(text[k])) {
            ++k;
        }
        const std::size_t start = k;
        while (k < text.size() && !IsBlank(text[k])) {
            ++k;
        }
        if (k > start) {
            if (words.size() == MaxQueryWords) {
                return {};
            }
            words.push_back(text.substr(start, k - start));
        }
    }
    return words;
}

std::string Joined(std::span<const std::string_view> words) {
    std::string text;
    for (const std::string_view word : words) {
        text += (text.empty() ? "" : " ");
        text += word;
    }
    return text;
}

// A value has a digit: a word or a month's name is no value.
bool HasDigit(std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The units (1-based) a text names in a category: one, or the choices of an ambiguous symbol.
std::vector<int> UnitsNamed(const TCategories& categories, int category, std::string_view text) {
    const TUnitMatch match = MatchUnit(categories, category, text);
    if (match.Unit >= 1) {
        return {match.Unit};
    }
    std::vector<int> units;
    for (const std::string& name : match.Choices) {
        units.push_back(categories.Item(category).FindUnit(name));
    }
    return units;
}

}  // namespace

// The core started as the window starts it, with the settings file read but never written.
struct TSearch::TState {
    explicit TState(const std::string& settingsPath) {
        const TRegionalSettings regional = ReadRegionalSettings(TRegionalParts::Separators);
        TWindowState stored;
        TIniFile ini;
        if (!settingsPath.empty() && ini.Load(settingsPath)) {
            stored = Session.ReadSettings(ini, TScreenSize{}, regional.DecimalChar);
        }
        Context.Format.ViewType = Session.Config.ViewType;
        Context.Format.Precision = Session.Config.Precision;
        Context.Format.DecimalChar = regional.DecimalChar;
        Context.Format.ThousandsChar = regional.ThousandsChar;
        Context.PressureInType = PressureSelection(stored.PressureInType);
        Context.PressureOutType = PressureSelection(stored.PressureOutType);
        Parser.SetDecimalChar(regional.DecimalChar);
    }

    // Adds the conversion of `input` from unit `from` to unit `to` of the category when it
    // converts and there is room.
    void Add(int category, int from, int to, std::string_view input, std::vector<TResult>& found) {
        const TUnits& units = Session.Categories.Item(category);
        const bool hasSource = units.Traits.HasSourceUnit;
        if (found.size() >= MaxResults || to < 1 || (hasSource && from < 1)) {
            return;
        }
        TResult result{
            TNamedConversion{units.Name, hasSource ? units.Unit(from).Name : std::string(),
                             units.Unit(to).Name, std::string(input)},
            {}};
        const bool duplicate = std::any_of(found.begin(), found.end(), [&](const TResult& r) {
            return r.Conversion == result.Conversion;
        });
        if (!duplicate && ConvertValue(Context, category, result.Conversion.Input,
                                       hasSource ? from - 1 : -1, to - 1, result.Text)) {
            found.push_back(std::move(result));
        }
    }

    // INPUT FROM TO: the categories holding both units.
    void AddPair(std::string_view input, const std::string& from, const std::string& to,
                 std::vector<TResult>& found) {
        const std::string_view target = to;
        for (const int category : CategoriesHolding(Session.Categories, from, &target)) {
            for (const int source : UnitsNamed(Session.Categories, category, from)) {
                for (const int unit : UnitsNamed(Session.Categories, category, to)) {
                    Add(category, source, unit, input, found);
                }
            }
        }
    }

    // INPUT FROM: the units most wanted in each category holding the unit, taken in turns, so
    // that a symbol of several units ("oz") shows each of them.
    void AddCommon(std::string_view input, const std::string& from, std::vector<TResult>& found) {
        std::vector<std::pair<int, int>> sources;  // category and unit
        std::size_t turns = 0;
        for (const int category : CategoriesHolding(Session.Categories, from, nullptr)) {
            turns = std::max(turns, CommonUnits(Session.Categories.Item(category).Name).size());
            for (const int source : UnitsNamed(Session.Categories, category, from)) {
                sources.emplace_back(category, source);
            }
        }
        for (std::size_t turn = 0; found.size() < MaxResults && turn < turns; ++turn) {
            for (const auto& [category, source] : sources) {
                const TUnits& units = Session.Categories.Item(category);
                const std::span<const std::string_view> common = CommonUnits(units.Name);
                if (turn < common.size()) {
                    const int unit = units.FindUnit(std::string(common[turn]));
                    if (unit != source) {
                        Add(category, source, unit, input, found);
                    }
                }
            }
        }
    }

    TSession Session;
    TParser Parser;
    TConvertContext Context{Session.Categories, Parser, {}};
};

TSearch::TSearch(std::string settingsPath) : settingsPath_(std::move(settingsPath)) {}

TSearch::~TSearch() = default;

TSearch::TStamp TSearch::Stamp() const {
    std::error_code error;
    TStamp stamp;
    stamp.Time = std::filesystem::last_write_time(settingsPath_, error);
    stamp.Exists = !error;
    stamp.Size = stamp.Exists ? std::filesystem::file_size(settingsPath_, error) : 0;
    return stamp;
}

TSearch::TState& TSearch::State() {
    const TStamp stamp = Stamp();
    if (!state_ || stamp != stamp_) {
        state_ = std::make_unique<TState>(stamp.Exists ? settingsPath_ : std::string());
        stamp_ = stamp;
    }
    return *state_;
}

std::vector<TResult> TSearch::Find(std::string_view query) {
    std::vector<TResult> found;
    const std::vector<std::string_view> words =
        query.size() > MaxQueryBytes ? std::vector<std::string_view>() : Words(query);
    if (words.size() < 2 || !HasDigit(words.front())) {
        return found;
    }
    TState& state = State();
    const std::string_view input = words.front();
    const std::span<const std::string_view> units(words.begin() + 1, words.end());
    // Two units with "to" or "in" between them; "in" may also be the inch ("5 in in cm").
    for (std::size_t k = 1; k + 1 < units.size() && found.empty(); ++k) {
        if (IsUnitSeparator(units[k])) {
            state.AddPair(input, Joined(units.first(k)), Joined(units.subspan(k + 1)), found);
        }
    }
    // Two units side by side, each of one word or more.
    for (std::size_t k = 1; k < units.size() && found.empty(); ++k) {
        state.AddPair(input, Joined(units.first(k)), Joined(units.subspan(k)), found);
    }
    if (found.empty()) {
        state.AddCommon(input, Joined(units), found);
    }
    return found;
}

std::optional<TResult> TSearch::Convert(const TNamedConversion& conversion) {
    if (conversion.Input.size() > MaxQueryBytes || !HasDigit(conversion.Input)) {
        return std::nullopt;
    }
    TState& state = State();
    const TCategories& categories = state.Session.Categories;
    const int category = categories.FindCategory(conversion.Category);
    if (category < 1) {
        return std::nullopt;
    }
    const TUnits& units = categories.Item(category);
    const int from = units.Traits.HasSourceUnit ? units.FindUnit(conversion.From) : 1;
    const int to = units.FindUnit(conversion.To);
    if (from < 1 || to < 1) {
        return std::nullopt;
    }
    std::vector<TResult> found;
    state.Add(category, from, to, conversion.Input, found);
    if (found.empty()) {
        return std::nullopt;
    }
    return found.front();
}

}  // namespace quantora::search
