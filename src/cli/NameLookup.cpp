// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/NameLookup.h"

#include "registry/Names.h"

namespace quantora::cli {

std::size_t TNameLookup::TNameHashing::operator()(std::string_view name) const {
    return NameHash(name);
}

bool TNameLookup::TSameName::operator()(std::string_view a, std::string_view b) const {
    return SameName(a, b);
}

const TNameLookup::TIndex& TNameLookup::CategoryIndex() const {
    if (categoryIndex_.empty()) {
        for (int position = 1; position <= categories_.Count(); ++position) {
            // The first of two equal names wins, as the registry's own search finds it.
            categoryIndex_.emplace(categories_.Item(position).Name, position);
        }
    }
    return categoryIndex_;
}

const TNameLookup::TIndex& TNameLookup::UnitIndex(int category) const {
    const auto slot = static_cast<std::size_t>(category - 1);
    if (unitIndexes_.size() < static_cast<std::size_t>(categories_.Count())) {
        unitIndexes_.resize(static_cast<std::size_t>(categories_.Count()));
    }
    if (unitIndexes_[slot].empty()) {
        const TUnits& units = categories_.Item(category);
        for (int position = 1; position <= units.Count(); ++position) {
            unitIndexes_[slot].emplace(units.Unit(position).Name, position);
        }
    }
    return unitIndexes_[slot];
}

template <std::size_t Size>
const TNameLookup::TRecent* TNameLookup::Recent(const std::array<TRecent, Size>& recent,
                                                int category, std::string_view text) {
    for (const TRecent& entry : recent) {
        if (entry.Category == category && entry.Text == text) {
            return &entry;
        }
    }
    return nullptr;
}

template <std::size_t Size>
int TNameLookup::Remember(std::array<TRecent, Size>& recent, std::size_t& next, int category,
                          std::string_view text, int position) {
    TRecent& entry = recent[next];
    next = (next + 1) % Size;
    entry.Text.assign(text);
    entry.Category = category;
    entry.Position = position;
    return position;
}

int TNameLookup::Category(std::string_view name) const {
    if (const TRecent* recent = Recent(recentCategories_, 0, name)) {
        return recent->Position;
    }
    const TIndex& index = CategoryIndex();
    const auto found = index.find(name);
    return Remember(recentCategories_, nextCategory_, 0, name,
                    found == index.end() ? -1 : found->second);
}

int TNameLookup::Unit(int category, std::string_view name) const {
    if (category < 1 || category > categories_.Count()) {
        return -1;
    }
    if (const TRecent* recent = Recent(recentUnits_, category, name)) {
        return recent->Position;
    }
    const TIndex& index = UnitIndex(category);
    const auto found = index.find(name);
    return Remember(recentUnits_, nextUnit_, category, name,
                    found == index.end() ? -1 : found->second);
}

}  // namespace quantora::cli
