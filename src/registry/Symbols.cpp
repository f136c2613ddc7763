// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/Symbols.h"

#include "registry/Names.h"

namespace quantora {
namespace {

constexpr char AmbiguousMark = '?';
constexpr char Separator = '|';

bool IsAsciiAlphanumeric(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

// "metre" and "litre" in any ASCII case become "meter" and "liter", keeping the case.
void AmericanSpelling(std::string& text) {
    const std::string upper = AsciiUpper(text);
    for (const std::string_view word : {"METRE", "LITRE"}) {
        for (std::size_t at = upper.find(word); at != std::string::npos;
             at = upper.find(word, at + 1)) {
            std::swap(text[at + 3], text[at + 4]);
        }
    }
}

}  // namespace

void TSymbolTable::Add(const std::string& category, std::span<const TUnitSymbols> units) {
    for (const TUnitSymbols& unit : units) {
        std::string_view rest = unit.Symbols;
        while (!rest.empty()) {
            const std::size_t end = rest.find(Separator);
            std::string_view text = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            const bool ambiguous = !text.empty() && text.front() == AmbiguousMark;
            if (ambiguous) {
                text.remove_prefix(1);
            }
            entries_.push_back(TSymbol{category, unit.Unit, text, ambiguous});
        }
    }
}

void TSymbolTable::Index() const {
    for (; indexed_ < entries_.size(); ++indexed_) {
        const std::string_view text = entries_[indexed_].Text;
        exact_[std::string(text)].push_back(indexed_);
        folded_[AsciiUpper(text)].push_back(indexed_);
    }
}

std::vector<const TSymbol*> TSymbolTable::Lookup(const TIndex& index,
                                                 const std::string& key) const {
    std::vector<const TSymbol*> found;
    const auto hit = index.find(key);
    if (hit != index.end()) {
        for (const std::size_t entry : hit->second) {
            found.push_back(&entries_[entry]);
        }
    }
    return found;
}

std::vector<const TSymbol*> TSymbolTable::Exact(std::string_view text) const {
    Index();
    return Lookup(exact_, std::string(text));
}

std::vector<const TSymbol*> TSymbolTable::Folded(std::string_view text) const {
    Index();
    return Lookup(folded_, AsciiUpper(text));
}

std::string CatalogueSpelling(std::string_view text) {
    std::string spelled(text);
    AmericanSpelling(spelled);
    std::string result;
    result.reserve(spelled.size() + 2);
    for (std::size_t i = 0; i < spelled.size(); ++i) {
        const char c = spelled[i];
        const bool afterCaret = c == '^' && i + 1 < spelled.size();
        const char digit = afterCaret ? spelled[i + 1] : c;
        const bool power = digit == '2' || digit == '3';
        const std::size_t next = afterCaret ? i + 2 : i + 1;
        const bool endsWord = next >= spelled.size() || !IsAsciiAlphanumeric(spelled[next]);
        const bool afterLetter = i > 0 && IsAsciiLetter(spelled[i - 1]);
        if (power && endsWord && (afterCaret || afterLetter)) {
            result += digit == '2' ? "\xc2\xb2" : "\xc2\xb3";
            i = next - 1;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace quantora
