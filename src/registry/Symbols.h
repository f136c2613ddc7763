// SPDX-License-Identifier: GPL-3.0-or-later
// Symbols and other names of units as people write them ("km/h", "lb", "sq ft", "feet"): a list of
// their own beside the catalogue's names and abbreviations, so they never reach the dump, the
// unit lists or the settings file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quantora {

// One unit's symbols as the catalogue lists them: the texts separated by "|". A text marked with a
// leading "?" stands for several units of the category, so it never chooses one on its own.
struct TUnitSymbols {
    std::string_view Unit;
    std::string_view Symbols;
};

struct TSymbol {
    std::string Category;
    std::string_view Unit;
    std::string_view Text;
    bool Ambiguous = false;
};

// The symbols of the built-in categories. The texts are the catalogue's own constants and are
// not copied.
class TSymbolTable {
  public:
    void Add(const std::string& category, std::span<const TUnitSymbols> units);

    const std::vector<TSymbol>& Entries() const { return entries_; }
    // The entries whose text is exactly `text`, and those equal to it after folding a to z.
    [[nodiscard]] std::vector<const TSymbol*> Exact(std::string_view text) const;
    [[nodiscard]] std::vector<const TSymbol*> Folded(std::string_view text) const;

  private:
    using TIndex = std::unordered_map<std::string, std::vector<std::size_t>>;
    std::vector<const TSymbol*> Lookup(const TIndex& index, const std::string& key) const;
    // Brings the indexes up to date; a lookup that never happens costs nothing.
    void Index() const;

    std::vector<TSymbol> entries_;
    mutable TIndex exact_;
    mutable TIndex folded_;
    mutable std::size_t indexed_ = 0;
};

// `text` written the way the catalogue writes its names: "metre" and "litre" as "meter" and
// "liter", "^2" and "^3" (and a 2 or 3 right after a letter) as "²" and "³". Lookups try both.
std::string CatalogueSpelling(std::string_view text);

}  // namespace quantora
