// The in-memory catalogue: categories, their units and factors, limits and lookups.
// Positions of categories and units are 1-based; -1 means nothing found.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Converter.h"
#include "registry/CategoryTabs.h"
#include "registry/Symbols.h"
#include "settings/Config.h"

namespace quantora {

inline constexpr int MaxCategories = 128;
inline constexpr int MaxUnitsPerCategory = 256;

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
    TUnits(std::string name, int index, const TQXConfig& config);

    std::string Name;
    std::vector<std::string> UnitNames;  // display order; entry k-1 is unit k
    TRecent Recent;
    int Index = 0;
    bool Locked = false;
    bool Custom = false;
    bool Coded = false;
    TConvertFunc Converter = ConvertLinear;

    int Count() const { return static_cast<int>(units_.size()); }
    TUnitEntry& Unit(int position);
    const TUnitEntry& Unit(int position) const;

    // Returns the unit's position after any sorting.
    int AddUnit(const std::string& name, const std::string& abbreviation, long double factor);
    int FindUnit(const std::string& name) const;
    // First unit, in the current order, whose factor is exactly 1.
    int FindBaseUnit() const;
    void RemoveUnit(int position);
    // Gives a custom unit a new name, keeping `UnitNames` in step.
    void RenameUnit(int position, const std::string& name);
    void ArrangeUnits(bool alphabetical);

  private:
    std::vector<TUnitEntry> units_;
    const TQXConfig* config_;
};

// The registry root: every category, in order of addition, and the category order of the tabs.
class TCategories {
  public:
    explicit TCategories(const TQXConfig& config);
    TCategories(const TCategories&) = delete;
    TCategories& operator=(const TCategories&) = delete;

    std::vector<std::string> Names;  // creation order; entry k-1 is category k
    int Current = 0;                 // category shown by the main window, 0 before the first
    bool UnitsSorted = false;
    // Positions of the categories with special behaviour, set by their builders.
    int PressureIndex = 0;
    int NumbersIndex = 0;
    int FractionsIndex = 0;
    TCategoryTabs Tabs;
    // Symbols and other names of the built-in units, filled by their builders.
    TSymbolTable Symbols;

    int Count() const { return static_cast<int>(items_.size()); }
    TUnits& Item(int position);
    const TUnits& Item(int position) const;

    int AddCategory(const std::string& name);
    int FindCategory(const std::string& name) const;
    void RemoveCategory(int position);
    // Gives a custom category a new name: its `Name`, its entry of `Names` and its tab.
    void RenameCategory(int position, const std::string& name);
    void SortAllUnits(bool alphabetical);
    // Puts the tabs in alphabetical order and makes the first current.
    void SortCategoryTabs() { Tabs.Sort(); }
    // Forgets the conversion memory of every category.
    void ClearMemory();

    const TQXConfig& Config() const { return *config_; }

  private:
    std::vector<std::unique_ptr<TUnits>> items_;
    const TQXConfig* config_;
};

}  // namespace quantora
