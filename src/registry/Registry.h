// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory catalogue: categories, their units and factors, limits and lookups.
// Positions of categories and units are 1-based; -1 means nothing found.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "registry/CategoryTabs.h"
#include "registry/Inflections.h"
#include "registry/Symbols.h"

namespace quantora {

inline constexpr int MaxCategories = 128;
inline constexpr int MaxUnitsPerCategory = 256;

// What a converter reads besides its parameters; the engine defines it.
struct TConvertContext;

// A category's own converter: the input text in, the text to show out. Returns true with a value
// or an empty `Output`; false when `Output` holds an error text.
using TConvertFunc = bool (*)(const TConvertContext& context, int CategoryIndex,
                              const std::string& Input, int FromIndex, int ToIndex,
                              long double FromFactor, long double ToFactor, int FromCode,
                              int ToCode, std::string& Output);

// Whether an addition is put in alphabetical order at once. The registry's owner sets it from
// the preferences; a new registry adds in the order it is given.
struct TInsertOrder {
    bool SortUnits = false;
    bool SortCategories = false;
};

// What sets a category's conversions apart, given by its builder; a custom category has none.
struct TCategoryTraits {
    bool HasSourceUnit = true;      // false: the input alone says what it is
    bool TakesLetters = false;      // the input is a numeral that may hold letters, no expression
    bool HasPressureTypes = false;  // absolute or gauge pressure on each side
    bool CanInvert = true;          // the result can become the input the other way round

    bool operator==(const TCategoryTraits&) const = default;
};

// A registry operation was refused; the message is meant for the user.
class RegistryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A category's conversion memory: what was typed and which units were chosen when it was last used.
struct TRecent {
    std::string Value;
    std::string Left;
    std::string Right;

    bool operator==(const TRecent&) const = default;
};

struct TUnitEntry {
    std::string Name;
    std::string Abbreviation;
    long double Factor = 0;  // how many of this unit make one base unit, or a code
    int Order = 0;           // position when added; restores the unsorted order
    std::string BasedOn;     // custom units: the unit they were defined against
    bool Custom = false;
};

// One category and its units.
class TUnits {
  public:
    TUnits(std::string name, int index, const TInsertOrder& order);

    std::string Name;
    std::vector<std::string> UnitNames;  // display order; entry k-1 is unit k
    TRecent Recent;
    int Index = 0;
    bool Locked = false;
    bool Custom = false;
    bool Coded = false;
    TCategoryTraits Traits;
    // Empty: the linear conversion through the factors.
    TConvertFunc Converter = nullptr;

    int Count() const { return static_cast<int>(units_.size()); }
    TUnitEntry& Unit(int position);
    const TUnitEntry& Unit(int position) const;

    // Returns the unit's position after any sorting.
    int AddUnit(const std::string& name, const std::string& abbreviation, long double factor);
    [[nodiscard]] int FindUnit(const std::string& name) const;
    // First unit, in the current order, whose factor is exactly 1.
    [[nodiscard]] int FindBaseUnit() const;
    void RemoveUnit(int position);
    // Gives a custom unit a new name, keeping `UnitNames` in step.
    void RenameUnit(int position, const std::string& name);
    void ArrangeUnits(bool alphabetical);

  private:
    void ExchangeSort(bool alphabetical);

    std::vector<TUnitEntry> units_;
    const TInsertOrder* order_;
};

// The registry root: every category, in order of addition, and the category order of the tabs.
class TCategories {
  public:
    TCategories() = default;
    TCategories(const TCategories&) = delete;
    TCategories& operator=(const TCategories&) = delete;

    std::vector<std::string> Names;  // creation order; entry k-1 is category k
    int Current = 0;                 // category shown by the main window, 0 before the first
    bool UnitsSorted = false;
    TInsertOrder InsertOrder;
    TCategoryTabs Tabs;
    // Symbols and other names of the built-in units, filled by their builders.
    TSymbolTable Symbols;
    // Plurals and "per" forms of the names and symbols, made when first asked for.
    TInflections Inflections;

    int Count() const { return static_cast<int>(items_.size()); }
    TUnits& Item(int position);
    const TUnits& Item(int position) const;
    // The traits of the category at `position`; outside 1..Count() those of a plain category.
    TCategoryTraits Traits(int position) const;

    int AddCategory(const std::string& name);
    [[nodiscard]] int FindCategory(const std::string& name) const;
    void RemoveCategory(int position);
    // Gives a custom category a new name: its `Name`, its entry of `Names` and its tab.
    void RenameCategory(int position, const std::string& name);
    void SortAllUnits(bool alphabetical);
    // Puts the tabs in alphabetical order and makes the first current.
    void SortCategoryTabs() { Tabs.Sort(); }
    // Forgets the conversion memory of every category.
    void ClearMemory();

  private:
    std::vector<std::unique_ptr<TUnits>> items_;
};

}  // namespace quantora
