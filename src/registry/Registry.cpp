// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/Registry.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "registry/Names.h"
#include "registry/Translate.h"

namespace quantora {
namespace {

void CheckPosition(int position, int count) {
    if (position < 1 || position > count) {
        throw std::out_of_range("registry position " + std::to_string(position) +
                                " is outside 1.." + std::to_string(count));
    }
}

// The positions 0 to count - 1 in ascending order by `less`, or nothing when two of them tie.
template <typename Less>
std::optional<std::vector<std::size_t>> StrictOrder(std::size_t count, Less less) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), less);
    for (std::size_t k = 1; k < count; ++k) {
        if (!less(order[k - 1], order[k])) {
            return std::nullopt;
        }
    }
    return order;
}

}  // namespace

// ---- TUnits ----

TUnits::TUnits(std::string name, int index, const TInsertOrder& order)
    : Name(std::move(name)), Index(index), order_(&order) {}

TUnitEntry& TUnits::Unit(int position) {
    CheckPosition(position, Count());
    return units_[static_cast<std::size_t>(position - 1)];
}

const TUnitEntry& TUnits::Unit(int position) const {
    CheckPosition(position, Count());
    return units_[static_cast<std::size_t>(position - 1)];
}

int TUnits::AddUnit(const std::string& name, const std::string& abbreviation, long double factor) {
    const std::string cutName = CutToCharacters(name);
    if (Count() == MaxUnitsPerCategory) {
        throw RegistryError(FillIn(Translate("Registry",
                                             "The unit %1 cannot be added because this category "
                                             "already contains the maximum number of units allowed "
                                             "(256)"),
                                   {Quoted(cutName)}));
    }
    if (Locked) {
        throw RegistryError(FillIn(Translate("Registry",
                                             "The unit %1 cannot be added because the "
                                             "group %2 cannot be customized"),
                                   {Quoted(cutName), Quoted(Name)}));
    }
    if (FindUnit(cutName) != -1) {
        throw RegistryError(FillIn(
            Translate("Registry", "The unit %1 cannot be added because its name is not unique"),
            {Quoted(cutName)}));
    }
    UnitNames.push_back(cutName);
    TUnitEntry unit;
    unit.Name = cutName;
    unit.Abbreviation = CutToCharacters(abbreviation);
    unit.Factor = factor;
    unit.Order = Count() + 1;
    units_.push_back(std::move(unit));
    if (!order_->SortUnits) {
        return Count();
    }
    ArrangeUnits(true);
    return FindUnit(cutName);
}

int TUnits::FindUnit(const std::string& name) const {
    for (int i = 0; i < Count(); ++i) {
        if (SameName(units_[static_cast<std::size_t>(i)].Name, name)) {
            return i + 1;
        }
    }
    return -1;
}

int TUnits::FindBaseUnit() const {
    for (int i = 0; i < Count(); ++i) {
        if (units_[static_cast<std::size_t>(i)].Factor == 1.0L) {
            return i + 1;
        }
    }
    return -1;
}

void TUnits::RemoveUnit(int position) {
    const TUnitEntry& unit = Unit(position);
    if (!unit.Custom) {
        throw RegistryError(
            FillIn(Translate("Registry", "The unit %1 is not a custom unit and cannot be removed"),
                   {Quoted(unit.Name)}));
    }
    units_.erase(units_.begin() + (position - 1));
    for (int p = position; p <= Count(); ++p) {
        units_[static_cast<std::size_t>(p - 1)].Order = p;
    }
    UnitNames.erase(UnitNames.begin() + (position - 1));
    if (Count() == 1 && units_.front().Custom) {
        units_.front().Factor = 1;
        units_.front().BasedOn.clear();
    }
}

void TUnits::RenameUnit(int position, const std::string& name) {
    Unit(position).Name = CutToCharacters(name);
    UnitNames[static_cast<std::size_t>(position - 1)] = Unit(position).Name;
}

void TUnits::ArrangeUnits(bool alphabetical) {
    // Without ties every sort gives the one ascending order, so a quick one stands in for the
    // exchange sort below: by keys where they need no collator, else comparing names one pair at
    // a time, which asks the collator only about pairs that differ outside ASCII.
    std::optional<std::vector<std::size_t>> order;
    if (!alphabetical) {
        order = StrictOrder(units_.size(), [this](std::size_t i, std::size_t j) {
            return units_[i].Order < units_[j].Order;
        });
    } else if (const std::optional<std::vector<std::string>> keys = NameCodeOrderKeys(UnitNames)) {
        order = StrictOrder(units_.size(), [&keys](std::size_t i, std::size_t j) {
            return (*keys)[i] < (*keys)[j];
        });
    } else {
        order = StrictOrder(units_.size(), [this](std::size_t i, std::size_t j) {
            return NameLess(units_[i].Name, units_[j].Name);
        });
    }
    if (order.has_value()) {
        std::vector<TUnitEntry> arranged;
        arranged.reserve(units_.size());
        for (const std::size_t position : *order) {
            arranged.push_back(std::move(units_[position]));
        }
        units_ = std::move(arranged);
    } else {
        ExchangeSort(alphabetical);
    }
    UnitNames.clear();
    for (const TUnitEntry& unit : units_) {
        UnitNames.push_back(unit.Name);
    }
}

void TUnits::ExchangeSort(bool alphabetical) {
    // The sort the stored `Order` values rely on: for every pair (i, j), swap when key i < key j.
    // It sorts ascending, but it is not stable: units with equal `Order` values (after a removal
    // while sorted) may change places with each other.
    // The names' sort keys are made once: the sort compares every pair.
    std::vector<std::string> keys =
        alphabetical ? NameSortKeys(UnitNames) : std::vector<std::string>(units_.size());
    // Names the collation ties ("É" and "é") go by their exact text, so they keep one order
    // whatever order they were added in, and a settings file is written the same at every save.
    const auto less = [&](std::size_t i, std::size_t j) {
        if (!alphabetical) {
            return units_[i].Order < units_[j].Order;
        }
        return keys[i] < keys[j] || (keys[i] == keys[j] && units_[i].Name < units_[j].Name);
    };
    const std::size_t count = units_.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < count; ++j) {
            if (less(i, j)) {
                std::swap(units_[i], units_[j]);
                std::swap(keys[i], keys[j]);
            }
        }
    }
}

// ---- TCategories ----

TUnits& TCategories::Item(int position) {
    CheckPosition(position, Count());
    return *items_[static_cast<std::size_t>(position - 1)];
}

const TUnits& TCategories::Item(int position) const {
    CheckPosition(position, Count());
    return *items_[static_cast<std::size_t>(position - 1)];
}

TCategoryTraits TCategories::Traits(int position) const {
    return position >= 1 && position <= Count() ? Item(position).Traits : TCategoryTraits{};
}

int TCategories::AddCategory(const std::string& name) {
    const std::string cutName = CutToCharacters(name);
    if (Count() == MaxCategories) {
        throw RegistryError(FillIn(Translate("Registry",
                                             "The category %1 cannot be added because Quantora "
                                             "already contains the maximum number of categories "
                                             "allowed (128)"),
                                   {Quoted(cutName)}));
    }
    if (FindCategory(cutName) != -1) {
        throw RegistryError(FillIn(
            Translate("Registry", "The category %1 cannot be added because its name is not unique"),
            {Quoted(cutName)}));
    }
    Names.push_back(cutName);
    items_.push_back(std::make_unique<TUnits>(cutName, Count() + 1, InsertOrder));
    Tabs.Append(cutName);
    if (InsertOrder.SortCategories) {
        SortCategoryTabs();
    }
    return Count();
}

int TCategories::FindCategory(const std::string& name) const {
    for (int i = 0; i < Count(); ++i) {
        if (SameName(items_[static_cast<std::size_t>(i)]->Name, name)) {
            return i + 1;
        }
    }
    return -1;
}

void TCategories::RemoveCategory(int position) {
    const TUnits& category = Item(position);
    if (!category.Custom) {
        throw RegistryError(FillIn(
            Translate("Registry", "The category %1 is not a custom category and cannot be removed"),
            {Quoted(category.Name)}));
    }
    const std::string name = category.Name;
    items_.erase(items_.begin() + (position - 1));
    for (int p = position; p <= Count(); ++p) {
        items_[static_cast<std::size_t>(p - 1)]->Index = p;
    }
    Names.erase(Names.begin() + (position - 1));
    Tabs.Remove(name);
}

void TCategories::RenameCategory(int position, const std::string& name) {
    TUnits& category = Item(position);
    const int tab = Tabs.IndexOf(category.Name);
    category.Name = CutToCharacters(name);
    Names[static_cast<std::size_t>(position - 1)] = category.Name;
    if (tab >= 0) {
        Tabs.Rename(tab, category.Name);
    }
}

void TCategories::SortAllUnits(bool alphabetical) {
    for (auto& category : items_) {
        category->ArrangeUnits(alphabetical);
    }
    UnitsSorted = alphabetical;
}

void TCategories::ClearMemory() {
    for (auto& category : items_) {
        category->Recent = TRecent{};
    }
}

}  // namespace quantora
