// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the categories and units the command line and batch lines name, matched as the registry
// matches names (a to z folded), through hash tables: a batch looks up three names per line.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "registry/Registry.h"

namespace quantora::cli {

class TNameLookup {
  public:
    // `categories` must not change while the lookup is in use.
    explicit TNameLookup(const TCategories& categories) : categories_(categories) {}

    // The category named `name` (1-based); -1 when there is none.
    [[nodiscard]] int Category(std::string_view name) const;
    // The unit named `name` in category `category` (1-based); -1 when there is none.
    [[nodiscard]] int Unit(int category, std::string_view name) const;

  private:
    struct TNameHashing {
        std::size_t operator()(std::string_view name) const;
    };
    struct TSameName {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    // Names to positions; the names are views into the registry.
    using TIndex = std::unordered_map<std::string_view, int, TNameHashing, TSameName>;

    // A name found before, kept byte for byte: batch lines mostly repeat the names of the line
    // before, and an equal text needs neither hashing nor folding.
    struct TRecent {
        std::string Text;
        int Category = 0;
        int Position = -1;
    };
    // The recent entry `text` in `category` matches, if one does.
    template <std::size_t Size>
    [[nodiscard]] static const TRecent* Recent(const std::array<TRecent, Size>& recent,
                                               int category, std::string_view text);
    template <std::size_t Size>
    [[nodiscard]] static int Remember(std::array<TRecent, Size>& recent, std::size_t& next,
                                      int category, std::string_view text, int position);

    // Tables are made at the first lookup that needs them.
    const TIndex& CategoryIndex() const;
    const TIndex& UnitIndex(int category) const;

    const TCategories& categories_;
    mutable TIndex categoryIndex_;
    mutable std::vector<TIndex> unitIndexes_;  // entry k-1 is category k; empty until made
    mutable std::array<TRecent, 1> recentCategories_;
    mutable std::array<TRecent, 2> recentUnits_;  // a source and a target
    mutable std::size_t nextCategory_ = 0;
    mutable std::size_t nextUnit_ = 0;
};

}  // namespace quantora::cli
