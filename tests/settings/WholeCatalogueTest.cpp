// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the window keeps in the settings file, for every category of the built catalogue at
// once: a fresh session reads it all back, and saving again writes the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>

#include "SettingsSession.h"
#include "TempFolder.h"
#include "engine/Converter.h"
#include "settings/Preferences.h"

namespace quantora {
namespace {

using testing::Contents;
using testing::TSession;

// Names the registry tells apart although they differ only outside a to z, and other scripts.
constexpr const char* CustomUnitNames[] = {"Élan", "élan", "Ångström’s pace", "日本の尺",
                                           "Ωmega step"};

void AddCustomUnit(TUnits& category, const std::string& name, long double factor,
                   const std::string& basedOn) {
    const int position = category.AddUnit(name, "", factor);
    category.Unit(position).Custom = true;
    category.Unit(position).BasedOn = basedOn;
}

void AddCustomCategory(TCategories& categories, const std::string& name) {
    TUnits& category = categories.Item(categories.AddCategory(name));
    category.Custom = true;
    AddCustomUnit(category, "Grundmaß", 1, "");
    AddCustomUnit(category, "Drittel ⅓", 3.00000000000001L, "Grundmaß");
    AddCustomUnit(category, "Siebtel", 1 / 7.0L, "Drittel ⅓");
}

// Every preference away from its default, but the history kept and the tabs in the user's order.
void ChangeEveryPreference(TQXConfig& config, bool sortUnits) {
    for (const TPreference& preference : Preferences) {
        std::visit(
            [&config](const auto& p) {
                using T = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<T, TSwitchPreference>) {
                    config.*p.Field = !p.Default;
                } else if constexpr (std::is_same_v<T, TTextPreference>) {
                    config.*p.Field = "qalc --terse «€»";
                } else {
                    config.*p.Field = p.Max;  // an integer or one of its enumerations
                }
            },
            preference);
    }
    config.KeepHistory = true;
    config.SortUnits = sortUnits;
    config.SortCategories = false;
}

// The memory of every category, custom units in every category that takes them (each category
// its own share of the names above), two custom categories, the tabs in an order of their own and
// every part of the window's state.
void StoreEverything(TSession& session, bool sortUnits) {
    session.Load(TIniFile{});
    ChangeEveryPreference(session.Config, sortUnits);
    session.ApplyPreferences();
    TCategories& categories = session.Categories;
    AddCustomCategory(categories, "Ünits of Ωhm");
    AddCustomCategory(categories, "Größen ☃");
    for (int c = 1; c <= categories.Count(); ++c) {
        TUnits& category = categories.Item(c);
        if (!category.Locked && !category.Custom) {
            const std::string base = category.UnitNames.front();
            for (int k = 0; k <= c % 5; ++k) {
                AddCustomUnit(category, CustomUnitNames[(c + k) % 5], (k + 1) / 3.7L, base);
            }
        }
        category.Recent =
            TRecent{"1/" + std::to_string(c) + " × 2,5",
                    category.Traits.HasSourceUnit ? category.UnitNames.back() : std::string(),
                    category.UnitNames.front()};
    }
    TCategoryTabs& tabs = categories.Tabs;
    tabs.Exchange(0, tabs.Count() - 1);
    tabs.Exchange(1, tabs.Count() / 2);
    tabs.SetTabIndex(tabs.Count() / 3);

    TWindowState& state = session.State;
    state =
        TWindowState{.ActiveCategory = {},
                     .FormTop = 12,
                     .FormLeft = -40,
                     .FormWidth = 777,
                     .FormHeight = 555,
                     .IsMaximized = true,
                     .Font1 = {"DejaVu Sans Ünicode", 13, true, true, 0x123456},
                     .Font2 = {"Noto Sans 日本", 11, false, true, SystemWindowTextColor + 3},
                     .PressureInType = TPressureType::Gauge,
                     .PressureOutType = TPressureType::Gauge,
                     .Toolbar = {true, TDockedTo::Floating, 2, 40, 300, 200, false, "AAAA/wAA+w=="},
                     .History = {}};
    state.History.Add({"Length", "meter", "Élan", "3 × 4,5"});
    state.History.Add({"Fractions", "", "mixed number", "7/3"});
    state.History.Add({"Ünits of Ωhm", "Siebtel", "Grundmaß", "½"});
}

void ExpectSameCategories(const TCategories& read, const TCategories& written) {
    EXPECT_EQ(read.Tabs.Texts(), written.Tabs.Texts());
    ASSERT_EQ(read.Count(), written.Count());
    for (int c = 1; c <= written.Count(); ++c) {
        const TUnits& a = read.Item(c);
        const TUnits& b = written.Item(c);
        SCOPED_TRACE(b.Name);
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.Custom, b.Custom);
        EXPECT_EQ(a.Recent, b.Recent);
        ASSERT_EQ(a.UnitNames, b.UnitNames);
        for (int u = 1; u <= b.Count(); ++u) {
            const TUnitEntry& x = a.Unit(u);
            const TUnitEntry& y = b.Unit(u);
            EXPECT_EQ(x.Custom, y.Custom) << y.Name;
            EXPECT_EQ(x.BasedOn, y.BasedOn) << y.Name;
            // A factor is stored with 15 significant digits.
            EXPECT_LE(std::fabs(x.Factor - y.Factor), std::fabs(y.Factor) * 5e-15L) << y.Name;
        }
    }
}

// The first line where `a` and `b` differ, both ways, rather than two files of 700 lines.
std::string DifferentLines(const std::string& a, const std::string& b) {
    std::istringstream x(a);
    std::istringstream y(b);
    std::string one;
    std::string other;
    for (int line = 1;; ++line) {
        const bool inA = static_cast<bool>(std::getline(x, one));
        const bool inB = static_cast<bool>(std::getline(y, other));
        if (!inA && !inB) {
            break;
        }
        if (!inA || !inB || one != other) {
            return "line " + std::to_string(line) + ": \"" + (inA ? one : "(end)") + "\" vs \"" +
                   (inB ? other : "(end)") + "\"";
        }
    }
    return "the same lines";
}

// Units in the order they were added, and sorted, where names that differ only outside a to z
// must keep one order.
class WholeCatalogue : public testing::TTempFolderTest,
                       public ::testing::WithParamInterface<bool> {};

TEST_P(WholeCatalogue, EverythingTheWindowStoresReadsBackAndTheNextSaveWritesTheSameFile) {
    const std::string path = (folder_ / "quantora.ini").string();
    TSession first;
    StoreEverything(first, GetParam());
    ASSERT_EQ(SaveConfig(path, first.Config, first.Categories, first.State, ".",
                         &first.CustomDataAtStart),
              TSaveResult::Saved);
    const std::string written = Contents(path);

    TSession second;
    TIniFile ini;
    ASSERT_TRUE(ini.Load(path));
    ASSERT_FALSE(ini.Truncated());
    second.Load(ini);
    EXPECT_EQ(second.Config, first.Config);
    TWindowState expected = first.State;
    // The file names the tab that was current.
    expected.ActiveCategory = first.Categories.Tabs.Text(first.Categories.Tabs.TabIndex());
    EXPECT_EQ(second.State, expected);
    ExpectSameCategories(second.Categories, first.Categories);

    // The window shows the category the file names, and saves that tab as the current one.
    TCategoryTabs& tabs = second.Categories.Tabs;
    tabs.SetTabIndex(tabs.IndexOf(second.State.ActiveCategory));
    ASSERT_EQ(SaveConfig(path, second.Config, second.Categories, second.State, ".",
                         &second.CustomDataAtStart),
              TSaveResult::Saved);
    const std::string again = Contents(path);
    EXPECT_TRUE(again == written) << DifferentLines(again, written);
}

INSTANTIATE_TEST_SUITE_P(UnitOrder, WholeCatalogue, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Sorted" : "AsAdded";
                         });

}  // namespace
}  // namespace quantora
