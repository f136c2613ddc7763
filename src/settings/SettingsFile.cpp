// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <variant>

#include "engine/Converter.h"
#include "engine/Format.h"
#include "registry/Names.h"
#include "registry/Registry.h"
#include "registry/Translate.h"
#include "settings/NumberedKeys.h"
#include "settings/Preferences.h"

namespace quantora {
namespace {

constexpr int UserRetries = 9;
constexpr int MinFontSize = 1;
constexpr int MaxFontSize = 500;

// The name, then name + " - User 1" ... " - User 9": the candidates for a stored name that
// clashes with an existing one. Candidates the file could not store again are left out.
template <typename TryAdd>
void AddWithRetries(const std::string& name, bool isCategory, TryAdd tryAdd) {
    for (int retry = 0; retry <= UserRetries; ++retry) {
        const std::string candidate =
            CutToCharacters(retry == 0 ? name : name + " - User " + std::to_string(retry));
        if (!CheckStorableName(candidate, isCategory) && tryAdd(candidate)) {
            return;
        }
    }
}

// ---- Preferences ----

template <typename... Visitors>
struct TOverloaded : Visitors... {
    using Visitors::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's arguments yet.
template <typename... Visitors>
TOverloaded(Visitors...) -> TOverloaded<Visitors...>;

// A key the file lacks leaves the preference as it is.
void ReadPreferences(const TIniFile& ini, TQXConfig& config) {
    for (const TPreference& preference : Preferences) {
        std::visit(
            TOverloaded{[&]<typename T>(const TIntegerPreference<T>& p) {
                            config.*p.Field = ini.ReadInteger(MainSection, p.Key, config.*p.Field);
                        },
                        [&](const TSwitchPreference& p) {
                            config.*p.Field = ini.ReadBool(MainSection, p.Key, config.*p.Field);
                        },
                        [&](const TTextPreference& p) {
                            config.*p.Field = ini.ReadText(MainSection, p.Key, config.*p.Field);
                        }},
            preference);
    }
}

void WritePreferences(TIniFile& ini, const TQXConfig& config) {
    for (const TPreference& preference : Preferences) {
        std::visit(TOverloaded{[&]<typename T>(const TIntegerPreference<T>& p) {
                                   ini.WriteInteger(MainSection, p.Key, config.*p.Field);
                               },
                               [&](const TSwitchPreference& p) {
                                   ini.WriteBool(MainSection, p.Key, config.*p.Field);
                               },
                               [&](const TTextPreference& p) {
                                   ini.WriteString(MainSection, p.Key, config.*p.Field);
                               }},
                   preference);
    }
}

// ---- Reading ----

void LoadCustomCategories(const TIniFile& ini, TCategories& categories) {
    const int count = ini.ReadInteger(CustomCategoriesSection, "Count", 0);
    for (const int k : NumberedKeys(ini, CustomCategoriesSection, "Custom", "", count)) {
        if (categories.Count() == MaxCategories) {
            break;
        }
        const std::string name =
            ini.ReadString(CustomCategoriesSection, "Custom" + Numbered(k), "");
        if (name.empty() || CheckStorableName(name, true)) {
            continue;
        }
        AddWithRetries(name, true, [&](const std::string& candidate) {
            if (categories.FindCategory(candidate) != -1) {
                return false;
            }
            try {
                categories.Item(categories.AddCategory(candidate)).Custom = true;
                return true;
            } catch (const RegistryError&) {
                return false;
            }
        });
    }
}

void LoadTabOrder(const TIniFile& ini, TCategoryTabs& tabs) {
    for (int p = 1; p <= tabs.Count(); ++p) {
        const std::string name = ini.ReadString(IndexTabsSection, Numbered(p), "");
        const int h = name.empty() ? -1 : tabs.IndexOf(name);
        if (h >= 0 && h != p - 1) {
            tabs.Exchange(h, p - 1);
        }
    }
}

TFontData LoadFont(const TIniFile& ini, const std::string& prefix, const TFontData& fallback) {
    TFontData font;
    font.Name = ini.ReadText(MainSection, prefix + "Name", fallback.Name);
    if (font.Name.empty()) {
        font.Name = fallback.Name;
    }
    font.Size = ini.ReadInteger(MainSection, prefix + "Size", fallback.Size);
    if (font.Size < MinFontSize || font.Size > MaxFontSize) {
        font.Size = fallback.Size;
    }
    font.Color = ini.ReadColor(MainSection, prefix + "Color", fallback.Color);
    font.Bold = ini.ReadBool(MainSection, prefix + "Bold", false);
    font.Italic = ini.ReadBool(MainSection, prefix + "Italic", false);
    return font;
}

void LoadCustomUnits(const TIniFile& ini, TUnits& category, const std::string& fileDecimalChar,
                     const std::string& decimalChar) {
    const std::string& section = category.Name;
    const int count = ini.ReadInteger(section, "CustomCount", 0);
    for (const int j : NumberedKeys(ini, section, "Custom", "Name", count)) {
        if (category.Count() == MaxUnitsPerCategory) {
            break;
        }
        const std::string prefix = "Custom" + Numbered(j);
        const std::string name = ini.ReadString(section, prefix + "Name", "");
        std::string data = ini.ReadString(section, prefix + "Data", "");
        const std::string based = ini.ReadString(section, prefix + "Based", "");
        if (fileDecimalChar != decimalChar) {
            data = ReplaceChars(data, fileDecimalChar, decimalChar);
        }
        if (name.empty() || data.empty() || CheckStorableName(name, false)) {
            continue;
        }
        // A factor that is not a number fails every retry the same way. A factor of 0 is kept,
        // so the next save does not erase the unit; its conversions show the converters' error.
        const std::optional<long double> factor = ParseFactor(data, decimalChar);
        if (!factor) {
            continue;
        }
        AddWithRetries(name, false, [&](const std::string& candidate) {
            if (category.FindUnit(candidate) != -1) {
                return false;
            }
            try {
                TUnitEntry& unit = category.Unit(category.AddUnit(candidate, "", *factor));
                unit.Custom = true;
                unit.BasedOn = CutToCharacters(based);
                return true;
            } catch (const RegistryError&) {
                return false;
            }
        });
    }
}

TDockedTo ParseDock(const std::string& text) {
    static constexpr std::pair<const char*, TDockedTo> Docks[] = {
        {"Top", TDockedTo::Top},       {"tb_Dock_Top", TDockedTo::Top},
        {"Bottom", TDockedTo::Bottom}, {"tb_Dock_Bottom", TDockedTo::Bottom},
        {"Left", TDockedTo::Left},     {"tb_Dock_Left", TDockedTo::Left},
        {"Right", TDockedTo::Right},   {"tb_Dock_Right", TDockedTo::Right},
    };
    for (const auto& [name, dock] : Docks) {
        if (SameName(text, name)) {
            return dock;
        }
    }
    return TDockedTo::Floating;
}

const char* DockName(TDockedTo dock) {
    switch (dock) {
        case TDockedTo::Top:
            return "Top";
        case TDockedTo::Bottom:
            return "Bottom";
        case TDockedTo::Left:
            return "Left";
        case TDockedTo::Right:
            return "Right";
        case TDockedTo::Floating:
            break;
    }
    return "Floating";
}

TToolbarState LoadToolbar(const TIniFile& ini) {
    TToolbarState toolbar;
    if (!ini.SectionExists(ToolbarSection)) {
        return toolbar;
    }
    toolbar.Stored = true;
    toolbar.DockedTo = ini.ValueExists(ToolbarSection, "DockedTo")
                           ? ParseDock(ini.ReadString(ToolbarSection, "DockedTo", ""))
                           : TDockedTo::Top;
    toolbar.DockRow = ini.ReadInteger(ToolbarSection, "DockRow", 0);
    toolbar.DockPos = ini.ReadInteger(ToolbarSection, "DockPos", 0);
    toolbar.FloatLeft = ini.ReadInteger(ToolbarSection, "FloatLeft", 0);
    toolbar.FloatTop = ini.ReadInteger(ToolbarSection, "FloatTop", 0);
    toolbar.Visible = ini.ReadBool(ToolbarSection, "Visible", true);
    toolbar.State = ini.ReadText(ToolbarSection, "State", "");
    return toolbar;
}

// ---- Writing ----

void SaveFont(TIniFile& ini, const std::string& prefix, const TFontData& font) {
    ini.WriteString(MainSection, prefix + "Name", font.Name);
    ini.WriteInteger(MainSection, prefix + "Size", font.Size);
    ini.WriteColor(MainSection, prefix + "Color", font.Color);
    ini.WriteBool(MainSection, prefix + "Bold", font.Bold);
    ini.WriteBool(MainSection, prefix + "Italic", font.Italic);
}

void SaveCustomData(TIniFile& ini, const TCategories& categories, const std::string& decimalChar) {
    ini.EraseSection(CustomCategoriesSection);
    int k = 0;
    for (int position = 1; position <= categories.Count(); ++position) {
        const TUnits& category = categories.Item(position);
        const std::string& section = category.Name;
        // Names are checked where they are made; one that slipped through is not written, so
        // it can never overwrite another section.
        if (CheckStorableName(section, true)) {
            continue;
        }
        ini.EraseSection(section);
        ini.WriteString(section, "Value", category.Recent.Value);
        if (category.Traits.HasSourceUnit) {
            ini.WriteString(section, "Left", category.Recent.Left);
        }
        ini.WriteString(section, "Right", category.Recent.Right);
        if (category.Locked) {
            continue;
        }
        if (category.Custom) {
            ++k;
            ini.WriteString(CustomCategoriesSection, "Custom" + Numbered(k), category.Name);
        }
        int j = 0;
        for (int u = 1; u <= category.Count(); ++u) {
            const TUnitEntry& unit = category.Unit(u);
            if (!unit.Custom || CheckStorableName(unit.Name, false)) {
                continue;
            }
            ++j;
            const std::string prefix = "Custom" + Numbered(j);
            ini.WriteString(section, prefix + "Name", unit.Name);
            ini.WriteString(section, prefix + "Data", FormatGeneral(unit.Factor, decimalChar));
            ini.WriteString(section, prefix + "Based", unit.BasedOn);
        }
        if (j > 0) {
            ini.WriteInteger(section, "CustomCount", j);
        }
    }
    if (k > 0) {
        ini.WriteInteger(CustomCategoriesSection, "Count", k);
    }
}

}  // namespace

std::optional<TPressureType> PressureSelection(TPressureType stored) {
    if (stored == TPressureType::Absolute || stored == TPressureType::Gauge) {
        return stored;
    }
    return std::nullopt;
}

TPressureType StoredPressureType(std::optional<TPressureType> selection) {
    return selection.value_or(static_cast<TPressureType>(-1));
}

void ApplyUnitOrder(const TQXConfig& config, TCategories& categories) {
    if (categories.UnitsSorted != config.SortUnits) {
        categories.SortAllUnits(config.SortUnits);
    }
}

TWindowState LoadConfig(const TIniFile& ini, TQXConfig& config, TCategories& categories,
                        const TDefaultFonts& fonts, TScreenSize screen,
                        const std::string& decimalChar) {
    TWindowState state;
    LoadCustomCategories(ini, categories);
    LoadTabOrder(ini, categories.Tabs);

    state.IsMaximized = ini.ReadBool(MainSection, "IsMaximized", false);
    ReadPreferences(ini, config);
    const int iniVersion = ini.ReadInteger(MainSection, "IniVersion", 1);
    const std::string fileDecimalChar = ini.ReadText(MainSection, "DecimalChar", decimalChar);

    if (config.SortCategories) {
        categories.SortCategoryTabs();
    }

    // A maximized window reads its bounds too: they are where it returns to when restored.
    state.FormTop = ini.ReadInteger(MainSection, "FormTop", static_cast<int>(screen.Height * 0.04));
    state.FormLeft =
        ini.ReadInteger(MainSection, "FormLeft", static_cast<int>(screen.Width * 0.04));
    state.FormHeight =
        ini.ReadInteger(MainSection, "FormHeight", static_cast<int>(screen.Height * 0.8));
    state.FormWidth =
        ini.ReadInteger(MainSection, "FormWidth", static_cast<int>(screen.Width * 0.8));
    state.Font1 = LoadFont(ini, "Font1", fonts.DefaultFont1);
    state.Font2 = LoadFont(ini, "Font2", fonts.DefaultFont2);
    state.PressureInType = ini.ReadInteger(MainSection, "PressureInType", TPressureType::Absolute);
    state.PressureOutType =
        ini.ReadInteger(MainSection, "PressureOutType", TPressureType::Absolute);

    ApplyUnitOrder(config, categories);

    if (iniVersion == CurrentIniVersion) {
        // The units are sorted once per category rather than once per unit read (the registry
        // does not sort additions before the preferences are applied): the same order, since
        // unit names are unique, without a cost that grows with the cube.
        for (int position = 1; position <= categories.Count(); ++position) {
            TUnits& category = categories.Item(position);
            if (!category.Locked) {
                const int before = category.Count();
                LoadCustomUnits(ini, category, fileDecimalChar, decimalChar);
                if (config.SortUnits && category.Count() != before) {
                    category.ArrangeUnits(true);
                }
            }
            category.Recent.Value = ini.ReadText(category.Name, "Value", "");
            // A category without a source unit has no left memory; a stray key of a damaged file
            // is not its memory.
            if (category.Traits.HasSourceUnit) {
                category.Recent.Left = ini.ReadText(category.Name, "Left", "");
            }
            category.Recent.Right = ini.ReadText(category.Name, "Right", "");
        }
    }

    state.ActiveCategory = ini.ReadText(MainSection, "ActiveCategory", "");
    state.Toolbar = LoadToolbar(ini);
    if (config.KeepHistory) {
        state.History = ReadHistory(ini);
    }
    return state;
}

void SaveConfig(TIniFile& ini, const TQXConfig& config, const TCategories& categories,
                const TWindowState& state, const std::string& decimalChar) {
    const int tab = categories.Tabs.TabIndex();
    ini.WriteString(MainSection, "ActiveCategory", tab >= 0 ? categories.Tabs.Text(tab) : "");
    ini.WriteInteger(MainSection, "FormTop", state.FormTop);
    ini.WriteInteger(MainSection, "FormLeft", state.FormLeft);
    ini.WriteInteger(MainSection, "FormWidth", state.FormWidth);
    ini.WriteInteger(MainSection, "FormHeight", state.FormHeight);
    ini.WriteBool(MainSection, "IsMaximized", state.IsMaximized);
    WritePreferences(ini, config);
    ini.WriteString(MainSection, "DecimalChar", decimalChar);
    ini.WriteInteger(MainSection, "IniVersion", CurrentIniVersion);
    SaveFont(ini, "Font1", state.Font1);
    SaveFont(ini, "Font2", state.Font2);
    ini.WriteInteger(MainSection, "PressureInType", state.PressureInType);
    ini.WriteInteger(MainSection, "PressureOutType", state.PressureOutType);

    ini.EraseSection(IndexTabsSection);
    for (int i = 0; i < categories.Tabs.Count(); ++i) {
        ini.WriteString(IndexTabsSection, Numbered(i + 1), categories.Tabs.Text(i));
    }

    SaveCustomData(ini, categories, decimalChar);

    ini.WriteString(ToolbarSection, "DockedTo", DockName(state.Toolbar.DockedTo));
    ini.WriteInteger(ToolbarSection, "DockRow", state.Toolbar.DockRow);
    ini.WriteInteger(ToolbarSection, "DockPos", state.Toolbar.DockPos);
    ini.WriteInteger(ToolbarSection, "FloatLeft", state.Toolbar.FloatLeft);
    ini.WriteInteger(ToolbarSection, "FloatTop", state.Toolbar.FloatTop);
    ini.WriteBool(ToolbarSection, "Visible", state.Toolbar.Visible);
    // Without a record of its own the keys above are the toolbar's whole place; an older
    // record left in the file would contradict them.
    if (state.Toolbar.State.empty()) {
        ini.DeleteKey(ToolbarSection, "State");
    } else {
        ini.WriteString(ToolbarSection, "State", state.Toolbar.State);
    }
    WriteHistory(ini, config.KeepHistory ? state.History : THistory{});
}

TSaveResult SaveConfig(const std::string& path, const TQXConfig& config,
                       const TCategories& categories, const TWindowState& state,
                       const std::string& decimalChar, const TStoredCustomData* readAtStart) {
    // A file that exists but cannot be read, or was not read to its end, is not replaced: what
    // else it holds would be lost.
    TIniFile ini;
    if (!ini.Load(path) || ini.Truncated()) {
        return TSaveResult::Failed;
    }
    const TStoredCustomData added =
        readAtStart != nullptr
            ? AddedByOtherCopies(*readAtStart, StoredCustomData(ini, decimalChar), categories)
            : TStoredCustomData{};
    SaveConfig(ini, config, categories, state, decimalChar);
    AppendCustomData(ini, added);
    if (!ini.ReadsBackWhole()) {
        return TSaveResult::TooLarge;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    return ini.Save(path) ? TSaveResult::Saved : TSaveResult::Failed;
}

std::string UnreadSettingsText(const std::string& path) {
    return FillIn(Translate("SettingsFile",
                            "The settings file %1 cannot be read. Quantora starts with its default "
                            "settings and leaves the file as it is."),
                  {Quoted(path)});
}

std::string IncompleteSettingsText(const std::string& path) {
    return FillIn(Translate("SettingsFile",
                            "The settings file %1 is larger than Quantora reads. Quantora uses the "
                            "part it has read and leaves the file as it is, so nothing in it is "
                            "lost."),
                  {Quoted(path)});
}

std::string TooLargeSettingsText(const std::string& path) {
    return FillIn(Translate("SettingsFile",
                            "Quantora has not saved its settings: with them, the settings file %1 "
                            "would be larger than Quantora reads. The file is left as it was."),
                  {Quoted(path)});
}

}  // namespace quantora
