// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/Inflections.h"

#include <algorithm>
#include <array>

#include "registry/Names.h"

namespace quantora {
namespace {

bool IsVowel(char c) {
    return std::string_view("aeiouAEIOU").find(c) != std::string_view::npos;
}

// The words whose plural no rule makes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> IrregularPlurals{{
    {"foot", "feet"},
    {"millennium", "millennia"},
}};

// Words that close a name without being what is counted: "pound force", "inch water (60°F)".
constexpr std::array<std::string_view, 3> TrailingNouns{"force", "mercury", "water"};

// A word of a name: [Start, End) in it. A bracketed remark is one word.
struct TWord {
    std::size_t Start = 0;
    std::size_t End = 0;
};

// The words of `text`, split at blanks and hyphens outside brackets.
std::vector<TWord> WordsOf(std::string_view text) {
    std::vector<TWord> words;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            depth = std::max(depth - 1, 0);
        } else if (depth == 0 && (c == ' ' || c == '-')) {
            if (i > start) {
                words.push_back(TWord{start, i});
            }
            start = i + 1;
        }
    }
    return words;
}

// Where the slashes of `text` outside brackets are.
std::vector<std::size_t> SlashesOf(std::string_view text) {
    std::vector<std::size_t> slashes;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')') {
            depth = std::max(depth - 1, 0);
        } else if (text[i] == '/' && depth == 0) {
            slashes.push_back(i);
        }
    }
    return slashes;
}

// The word of `words` that is counted: the last, leaving out remarks and a closing noun.
const TWord* CountedWord(std::string_view text, const std::vector<TWord>& words) {
    bool closingNounSkipped = false;
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        const std::string_view content = text.substr(word->Start, word->End - word->Start);
        if (content.front() == '(') {
            continue;
        }
        const bool closingNoun =
            std::find(TrailingNouns.begin(), TrailingNouns.end(), content) != TrailingNouns.end();
        if (closingNoun && !closingNounSkipped && word + 1 != words.rend()) {
            closingNounSkipped = true;
            continue;
        }
        return &*word;
    }
    return nullptr;
}

// `text` with its counted word before `end` made plural; empty when that word has no plural or
// `isCountable` refuses it.
std::string WithPluralWord(std::string_view text, std::size_t end,
                           bool (*isCountable)(std::string_view word)) {
    const std::string_view counted = text.substr(0, end);
    if (counted.ends_with('-')) {
        // The start of a compound ("base-"), no word of its own.
        return {};
    }
    const std::vector<TWord> words = WordsOf(counted);
    const TWord* word = CountedWord(counted, words);
    if (word == nullptr) {
        return {};
    }
    const std::string_view singular = text.substr(word->Start, word->End - word->Start);
    const std::string plural = isCountable(singular) ? PluralOfWord(singular) : std::string();
    if (plural.empty()) {
        return {};
    }
    return std::string(text.substr(0, word->Start)) + plural + std::string(text.substr(word->End));
}

// "foot³" said as "cubic foot", "meter²" as "square meter"; empty for anything else.
std::string SpokenPower(std::string_view word) {
    for (const auto& [sign, said] :
         {std::pair<std::string_view, std::string_view>{"\xc2\xb2", "square "},
          std::pair<std::string_view, std::string_view>{"\xc2\xb3", "cubic "}}) {
        if (word.size() > sign.size() && word.ends_with(sign)) {
            const std::string_view base = word.substr(0, word.size() - sign.size());
            if (std::all_of(base.begin(), base.end(), IsAsciiLetter)) {
                return std::string(said) + std::string(base);
            }
        }
    }
    return {};
}

bool AnyWord(std::string_view) {
    return true;
}

// A symbol's word that reads as a word, not as letters standing for one.
bool LowercaseWord(std::string_view word) {
    return word.size() >= 3 && std::all_of(word.begin(), word.end(), IsAsciiLower);
}

void AddForm(std::vector<std::string>& forms, std::string form, std::string_view name) {
    if (!form.empty() && form != name &&
        std::find(forms.begin(), forms.end(), form) == forms.end()) {
        forms.push_back(std::move(form));
    }
}

}  // namespace

std::string PluralOfWord(std::string_view word) {
    // A power stays after the plural: "meters²".
    std::string_view power;
    for (const std::string_view sign :
         {std::string_view("\xc2\xb2"), std::string_view("\xc2\xb3")}) {
        if (word.size() > sign.size() && word.ends_with(sign)) {
            power = sign;
            word.remove_suffix(sign.size());
        }
    }
    if (word.empty() || !std::all_of(word.begin(), word.end(), IsAsciiLetter)) {
        return {};
    }
    for (const auto& [singular, plural] : IrregularPlurals) {
        if (SameName(word, singular)) {
            return std::string(plural) + std::string(power);
        }
    }
    const char last = word.back();
    // An acronym takes an "s" whatever its last letter: "BTUs".
    const bool acronym = word.size() >= 2 && std::all_of(word.begin(), word.end(), IsAsciiUpper);
    if (!acronym && std::string_view("sSxXzZ").find(last) != std::string_view::npos) {
        return {};
    }
    std::string plural(word);
    if (!acronym && (word.ends_with("ch") || word.ends_with("sh"))) {
        plural += "es";
    } else if (!acronym && last == 'y' && word.size() >= 2 && !IsVowel(word[word.size() - 2])) {
        plural.pop_back();
        plural += "ies";
    } else {
        plural += "s";
    }
    plural += power;
    return plural;
}

std::vector<std::string> NameInflections(std::string_view name) {
    std::vector<std::string> forms;
    const std::vector<std::size_t> slashes = SlashesOf(name);
    if (slashes.size() > 1) {
        // A ratio of three quantities ("length/length/Kelvin") counts none of them.
        return forms;
    }
    const std::size_t slash = slashes.empty() ? name.size() : slashes.front();
    const std::string_view counted = name.substr(0, slash);
    const std::string plural = WithPluralWord(name, slash, AnyWord);
    AddForm(forms, plural, name);
    // What is counted, as written and said: "foot³", "feet³", "cubic foot", "cubic feet".
    std::vector<std::string> numerators{std::string(counted)};
    if (!plural.empty()) {
        numerators.push_back(plural.substr(0, plural.size() - (name.size() - slash)));
    }
    const std::string spoken = SpokenPower(counted);
    if (!spoken.empty()) {
        numerators.push_back(spoken);
        numerators.push_back(WithPluralWord(spoken, spoken.size(), AnyWord));
    }
    if (slashes.empty()) {
        for (std::string& numerator : numerators) {
            AddForm(forms, std::move(numerator), name);
        }
        return forms;
    }
    if (slash == 0 || slash + 1 == name.size()) {
        return forms;
    }
    const std::string_view denominator = name.substr(slash + 1);
    const std::vector<std::string> denominators{std::string(denominator), SpokenPower(denominator)};
    for (const std::string& numerator : numerators) {
        for (const std::string& per : denominators) {
            if (!numerator.empty() && !per.empty()) {
                std::string form = numerator;
                form += " per ";
                form += per;
                AddForm(forms, std::move(form), name);
            }
        }
    }
    return forms;
}

std::vector<std::string> SymbolInflections(std::string_view symbol) {
    std::vector<std::string> forms;
    if (symbol.find('/') == std::string_view::npos) {
        // What is counted stands before "per" or "of": "inches of mercury", "miles per hour".
        const std::size_t counted =
            std::min({symbol.find(" per "), symbol.find(" of "), symbol.size()});
        AddForm(forms, WithPluralWord(symbol, counted, LowercaseWord), symbol);
    }
    return forms;
}

const std::vector<std::string>& TInflections::OfName(const std::string& name) const {
    const auto found = names_.find(name);
    return found != names_.end() ? found->second
                                 : names_.emplace(name, NameInflections(name)).first->second;
}

// Symbols are the catalogue's constants, so a view of them lasts.
const std::vector<std::string>& TInflections::OfSymbol(std::string_view symbol) const {
    const auto found = symbols_.find(symbol);
    return found != symbols_.end()
               ? found->second
               : symbols_.emplace(symbol, SymbolInflections(symbol)).first->second;
}

}  // namespace quantora
