// SPDX-License-Identifier: GPL-3.0-or-later
// The main section, the tab order and the window's part of the settings file.
#include <gtest/gtest.h>

#include <algorithm>

#include "SettingsSession.h"
#include "registry/Names.h"

namespace quantora {
namespace {

using testing::TestScreen;
using testing::TSession;

// With an empty settings file every value comes from the defaults. The expected bounds fit a 1000
// by 800 screen: 4 % of 800 is 32 for the top, 4 % of 1000 is 40 for the left, and 80 % gives 800
// by 640.
TEST(MainSection, WithoutAFileEverythingIsTheDefault) {
    TSession session;
    session.Load(TIniFile{});
    TQXConfig defaults;
    InitConfig(defaults);
    EXPECT_EQ(session.Config, defaults);
    const TWindowState& state = session.State;
    EXPECT_EQ(state.FormTop, 32);  // 4 % and 80 % of the screen, truncated
    EXPECT_EQ(state.FormLeft, 40);
    EXPECT_EQ(state.FormWidth, 800);
    EXPECT_EQ(state.FormHeight, 640);
    EXPECT_FALSE(state.IsMaximized);
    EXPECT_EQ(state.Font1, (TFontData{"Verdana", 9, false, false, SystemWindowTextColor}));
    EXPECT_EQ(state.Font2, (TFontData{"Tahoma", 8, false, false, SystemWindowTextColor}));
    EXPECT_EQ(state.PressureInType, TPressureType{0});
    EXPECT_EQ(state.PressureOutType, TPressureType{0});
    EXPECT_EQ(state.ActiveCategory, "");
    EXPECT_EQ(state.Toolbar, TToolbarState{});
    // A bare session starts with its units unsorted (see SessionTest), so this shows that loading
    // also applies the preferences, where SortUnits is on by default. The tab order stays the
    // catalogue's order of names.
    EXPECT_TRUE(session.Categories.UnitsSorted);
    EXPECT_EQ(session.Categories.Tabs.Texts(), session.Categories.Names);
}

// LoadConfig is called directly with a 1366 by 767 screen, so each bound is the percentage cut
// toward zero. For example, 0.04 × 767 = 30.68 gives 30, and 0.8 × 1366 = 1092.8 gives 1092.
TEST(MainSection, TruncatesTheDefaultBoundsOfAnOddScreen) {
    TSession session;
    session.State = LoadConfig(TIniFile{}, session.Config, session.Categories, session.Fonts,
                               TScreenSize{1366, 767}, ".");
    EXPECT_EQ(session.State.FormTop, 30);      // 30.68
    EXPECT_EQ(session.State.FormLeft, 54);     // 54.64
    EXPECT_EQ(session.State.FormWidth, 1092);  // 1092.8
    EXPECT_EQ(session.State.FormHeight, 613);  // 613.6
}

// Every preference and window field is moved off its default. The values include a program path
// with spaces, quotes and a UTF-8 "é", a negative top, and a left beyond the screen's width, so
// the text form of each key must carry them unchanged.
TEST(MainSection, EveryKeySurvivesASaveAndALoad) {
    TSession first;
    first.Config.ViewType = TViewType::FixedThousands;
    first.Config.Precision = 7;
    first.Config.SortUnits = false;
    first.Config.SortCategories = true;
    first.Config.ShowAllResults = false;
    first.Config.ShowToolbar = false;
    first.Config.ShowIndexTabs = false;
    first.Config.FindStyle = TFindStyle::StartOfName;
    first.Config.CalcProgram = "/opt/Calc Tools/rechner --mode=\"sci\" \xC3\xA9";
    first.Config.InchFractions = true;
    first.Config.KeepHistory = false;
    // The tabs are sorted first and tab 1 is then selected. The selected tab's text is what comes
    // back as ActiveCategory, which is why the expected state takes Text(1).
    first.Categories.SortCategoryTabs();
    first.Categories.Tabs.SetTabIndex(1);
    TWindowState& state = first.State;
    state.FormTop = -20;
    state.FormLeft = 1930;
    state.FormWidth = 640;
    state.FormHeight = 480;
    state.IsMaximized = false;
    state.Font1 = TFontData{"DejaVu Sans Mono", 14, true, false, 0x00FF8040};
    // A negative colour value must be written and read back as the same integer.
    state.Font2 = TFontData{"Noto Sans", 11, false, true, -2147483640 + 5};
    state.PressureInType = TPressureType{1};
    state.PressureOutType = TPressureType{1};
    // The fields are, in order: Stored, DockedTo, DockRow, DockPos, FloatLeft, FloatTop, Visible
    // and the window's State record.
    state.Toolbar =
        TToolbarState{true, TDockedTo::Floating, 2, 35, 300, 400, false, "AAD/+w==AAAAC3Rc"};

    const TIniFile ini = first.Save();
    // The main section's keys come in a fixed order. ActiveCategory and the window bounds come
    // first, then the preferences in the preference table's order, then DecimalChar and
    // IniVersion, then the two fonts and the two pressure types. The toolbar and the tabs are kept
    // in their own sections.
    EXPECT_EQ(ini.Keys(MainSection),
              (std::vector<std::string>{
                  "ActiveCategory", "FormTop",     "FormLeft",      "FormWidth",   "FormHeight",
                  "IsMaximized",    "ViewType",    "Precision",     "SortUnits",   "SortCategories",
                  "ShowAllResults", "ShowToolbar", "ShowIndexTabs", "FindStyle",   "CalcProgram",
                  "InchFractions",  "KeepHistory", "DecimalChar",   "IniVersion",  "Font1Name",
                  "Font1Size",      "Font1Color",  "Font1Bold",     "Font1Italic", "Font2Name",
                  "Font2Size",      "Font2Color",  "Font2Bold",     "Font2Italic", "PressureInType",
                  "PressureOutType"}));
    // Switches are written as "0" or "1", and the file is marked as version 2.
    EXPECT_EQ(ini.ReadString(MainSection, "IniVersion", ""), "2");
    EXPECT_EQ(ini.ReadString(MainSection, "SortUnits", ""), "0");
    EXPECT_EQ(ini.ReadString(MainSection, "SortCategories", ""), "1");

    TSession second;
    second.Load(ini);
    EXPECT_EQ(second.Config, first.Config);
    TWindowState expected = first.State;
    // ActiveCategory is written from the selected tab, not from the State field, so only that
    // field differs from the saved state.
    expected.ActiveCategory = first.Categories.Tabs.Text(1);
    EXPECT_EQ(second.State, expected);
    EXPECT_EQ(second.Categories.Tabs.Texts(), first.Categories.Tabs.Texts());
    // SortUnits was saved as off, so the loaded units keep the catalogue order.
    EXPECT_FALSE(second.Categories.UnitsSorted);
}

// Keys that are present are read even when IsMaximized is set. A missing key, here FormHeight,
// falls back to its own default alone.
TEST(MainSection, AMaximizedWindowReadsTheBoundsItIsRestoredTo) {
    TSession session;
    session.Load("[Quantora]\nIsMaximized=1\nFormTop=5\nFormLeft=6\nFormWidth=700\n");
    EXPECT_TRUE(session.State.IsMaximized);
    EXPECT_EQ(session.State.FormTop, 5);
    EXPECT_EQ(session.State.FormLeft, 6);
    EXPECT_EQ(session.State.FormWidth, 700);
    EXPECT_EQ(session.State.FormHeight, 640);  // the default
    // The window's current bounds are still written when it is maximized.
    session.State.FormTop = 11;
    const TIniFile ini = session.Save();
    EXPECT_EQ(ini.ReadInteger(MainSection, "FormTop", 0), 11);
    EXPECT_TRUE(ini.ReadBool(MainSection, "IsMaximized", false));
}

TEST(MainSection, ValuesOfTheWrongFormReadAsTheirDefaults) {
    TSession session;
    // Section and key names match in any letter case ("QUANTORA", "font1name"). Each value that
    // does not parse falls back on its own. Font1Size "abc" gives size 9, Font1Bold "yes" reads
    // false, and Font1Italic "2" reads true as a non-zero integer.
    session.Load(
        "[QUANTORA]\n"
        "font1name=Arial\nFont1Color=255\nFont1Size=abc\nFont1Bold=yes\nFont1Italic=2\n"
        "Font2Name=\nFont2Size=-3\n"
        "ViewType=x\nPrecision=12\nSortUnits=\nShowToolbar=0x0\nFindStyle=7\n"
        "FormTop=abc\nFormLeft=0x10\nPressureInType=5\n");
    // The name and colour read before the bad size stay in effect.
    EXPECT_EQ(session.State.Font1, (TFontData{"Arial", 9, false, true, 255}));
    // An empty name or an impossible size is a font that cannot be applied: the default.
    EXPECT_EQ(session.State.Font2, session.Fonts.DefaultFont2);
    // "x" is no number, so ViewType takes its default, AutoFormat.
    EXPECT_EQ(session.Config.ViewType, TViewType::AutoFormat);
    EXPECT_EQ(session.Config.Precision, 12);  // out of range, but used as read
    // An empty value counts as absent, and SortUnits stays on.
    EXPECT_TRUE(session.Config.SortUnits);
    // "0x0" parses as hexadecimal zero, so the toolbar is off.
    EXPECT_FALSE(session.Config.ShowToolbar);
    // 7 is kept as read, although the preference table's range for FindStyle is 1 to 2.
    EXPECT_EQ(session.Config.FindStyle, static_cast<TFindStyle>(7));
    EXPECT_EQ(session.State.FormTop, 32);
    // A "0x" prefix is read as hexadecimal: 0x10 gives 16, while "abc" for FormTop gives the
    // default 32.
    EXPECT_EQ(session.State.FormLeft, 16);
    // The stored 5 is kept. PressureSelection later maps it to no entry.
    EXPECT_EQ(session.State.PressureInType, TPressureType{5});
}

// PressureSelection returns a type only for Absolute and Gauge, and StoredPressureType maps a
// selection back to the stored number.
TEST(MainSection, OnlyTheTwoPressureTypesSelectAnEntry) {
    for (const TPressureType type : {TPressureType::Absolute, TPressureType::Gauge}) {
        EXPECT_EQ(PressureSelection(type), type);
        EXPECT_EQ(StoredPressureType(type), type);
    }
    // Values on both sides of the two valid types, including the smallest int, all select nothing.
    for (const int stored : {-1, 2, 5, -2147483647 - 1}) {
        EXPECT_EQ(PressureSelection(TPressureType{stored}), std::nullopt) << stored;
    }
    // A selector without an entry is stored so that it reads back without one.
    EXPECT_EQ(StoredPressureType(std::nullopt), TPressureType{-1});
}

// At least three built tabs are needed so that the first, the last and one other can be told
// apart.
TEST(IndexTabs, RestoreTheOrderAndSkipUnknownNames) {
    TSession session;
    TCategories& categories = session.Categories;
    const std::vector<std::string> built = categories.Tabs.Texts();
    ASSERT_GE(built.size(), 3u);
    // The stored order names the last tab first, then a category that no longer exists, then
    // the first tab, in another letter case.
    const std::string text = "[IndexTabs]\n001=" + built.back() +
                             "\n002=Gone Category\n003=" + AsciiUpper(built.front()) + "\n";
    // Names match in any letter case, and the unknown name is skipped. The first tab lands at
    // index 2, not 1, so the skipped entry does not pull the later ones forward.
    session.Load(text);
    const std::vector<std::string>& tabs = categories.Tabs.Texts();
    EXPECT_EQ(tabs[0], built.back());
    EXPECT_EQ(tabs[2], built.front());
    // Each built tab appears exactly once; none is lost or doubled by the reorder.
    EXPECT_TRUE(std::is_permutation(tabs.begin(), tabs.end(), built.begin()));

    // Saved as one key per tab, and read back unchanged.
    const TIniFile ini = session.Save();
    // There is one key per tab, numbered from "001" in tab order.
    ASSERT_EQ(ini.Keys(IndexTabsSection).size(), tabs.size());
    EXPECT_EQ(ini.ReadString(IndexTabsSection, "001", ""), built.back());
    TSession again;
    again.Load(ini);
    EXPECT_EQ(again.Categories.Tabs.Texts(), tabs);
}

// SortCategories=1 wins over the stored order. The tabs end up in TabTextLess order even though
// IndexTabs named the last tab first.
TEST(IndexTabs, SortCategoriesSortsAfterTheStoredOrder) {
    TSession session;
    session.Load("[Quantora]\nSortCategories=1\n[IndexTabs]\n001=" +
                 session.Categories.Tabs.Texts().back() + "\n");
    std::vector<std::string> sorted = session.Categories.Names;
    std::sort(sorted.begin(), sorted.end(), TabTextLess);
    EXPECT_EQ(session.Categories.Tabs.Texts(), sorted);
}

// The toolbar's section is "tb_Toolbar". DockedTo accepts both the "tb_Dock_" names and bare
// names, and an empty value means Floating. Reading the section sets Stored, and Visible=0 reads
// false.
TEST(Toolbar, ReadsItsSectionAndTheOriginalDockNames) {
    struct Case {
        const char* dockedTo;
        TDockedTo expected;
    };
    for (const Case& c : {Case{"tb_Dock_Left", TDockedTo::Left}, Case{"Bottom", TDockedTo::Bottom},
                          Case{"tb_Dock_Right", TDockedTo::Right}, Case{"", TDockedTo::Floating},
                          Case{"Floating", TDockedTo::Floating}}) {
        TSession session;
        session.Load(std::string("[tb_Toolbar]\nDockedTo=") + c.dockedTo +
                     "\nDockRow=1\nDockPos=20\nFloatLeft=-5\nFloatTop=7\nVisible=0\n");
        EXPECT_EQ(session.State.Toolbar, (TToolbarState{true, c.expected, 1, 20, -5, 7, false, ""}))
            << c.dockedTo;
    }
}

// Three records are tried: one made of base-64 characters, one with brackets and "=", and one of
// 5000 characters.
TEST(Toolbar, TheWindowsRecordIsKeptAsItsTextBesideTheKeys) {
    // Whatever the window wrote comes back to it unchanged through the file's text, also what
    // a damaged file holds: the window, not the file reader, judges the record.
    for (const std::string& record : std::vector<std::string>{
             "AAAA/wAAAAD9AAAAAAAAAlgAAAGkAAAABAAAAAQAAAAIAAAACPwAAAABAAAAAgAAAAEAAAAU",
             "%%% not a record ]] =", std::string(5000, 'Q')}) {
        TSession first;
        first.State.Toolbar = TToolbarState{true, TDockedTo::Bottom, 0, 12, 0, 0, true, record};
        TIniFile written;
        // The save is parsed again from its text, so the check covers the written form and not
        // only the in-memory object.
        written.Parse(first.Save().Text());
        // State is written last, after the six plain keys.
        EXPECT_EQ(written.Keys(ToolbarSection),
                  (std::vector<std::string>{"DockedTo", "DockRow", "DockPos", "FloatLeft",
                                            "FloatTop", "Visible", "State"}));
        TSession second;
        second.Load(written);
        EXPECT_EQ(second.State.Toolbar, first.State.Toolbar) << record.substr(0, 20);
    }
}

// A State value in the file is read even when no window wrote it in this run.
TEST(Toolbar, WithoutARecordTheKeysAloneRemain) {
    TSession session;
    session.Load("[tb_Toolbar]\nDockedTo=Left\nState=left over by an earlier run\n");
    EXPECT_EQ(session.State.Toolbar.State, "left over by an earlier run");
    // With an empty record, the save leaves out the State key but keeps the other toolbar keys.
    session.State.Toolbar.State.clear();
    const TIniFile ini = session.Save();
    EXPECT_FALSE(ini.ValueExists(ToolbarSection, "State"));
    EXPECT_EQ(ini.ReadString(ToolbarSection, "DockedTo", ""), "Left");

    // A section without a State key still counts as stored, and it reads an empty record.
    TSession older;  // a file from before the record existed
    older.Load("[tb_Toolbar]\nDockedTo=Right\nVisible=1\n");
    EXPECT_TRUE(older.State.Toolbar.Stored);
    EXPECT_EQ(older.State.Toolbar.DockedTo, TDockedTo::Right);
    EXPECT_EQ(older.State.Toolbar.State, "");
}

}  // namespace
}  // namespace quantora
