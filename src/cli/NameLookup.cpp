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

int TNameLookup::Category(std::string_view name) const {
    const TIndex& index = CategoryIndex();
    const auto found = index.find(name);
    return found == index.end() ? -1 : found->second;
}

int TNameLookup::Unit(int category, std::string_view name) const {
    if (category < 1 || category > categories_.Count()) {
        return -1;
    }
    const TIndex& index = UnitIndex(category);
    const auto found = index.find(name);
    return found == index.end() ? -1 : found->second;
}

}  // namespace quantora::cli
