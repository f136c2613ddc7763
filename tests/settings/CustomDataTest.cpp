// SPDX-License-Identifier: GPL-3.0-or-later
// Custom categories, custom units and the conversion memory in the settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "SettingsSession.h"
#include "registry/CustomUnits.h"
#include "registry/Names.h"

namespace quantora {
namespace {

using testing::LockedCategory;
using testing::TSession;

// Relative difference within what 15 significant digits keep.
void ExpectSameTo15Digits(long double actual, long double expected) {
    EXPECT_LE(std::fabs(actual - expected), std::fabs(expected) * 5e-15L)
        << static_cast<double>(actual) << " vs " << static_cast<double>(expected);
}

int AddCustomUnit(TUnits& category, const std::string& name, long double factor,
                  const std::string& basedOn) {
    const int position = category.AddUnit(name, "", factor);
    category.Unit(position).Custom = true;
    category.Unit(position).BasedOn = basedOn;
    return position;
}

// Length with the custom unit "smoot", the custom category "Foo" with a base unit and two
// others, memory in Length, Foo, Fractions and the locked category.
void MakeCustomData(TSession& session) {
    session.Load(TIniFile{});
    TCategories& categories = session.Categories;
    TUnits& length = session.Category("Length");
    AddCustomUnit(length, "smoot", 1 / 1.7018L, "meter");
    length.Recent = TRecent{"12*3", "smoot", "foot"};

    TUnits& foo = categories.Item(categories.AddCategory("Foo"));
    foo.Custom = true;
    AddCustomUnit(foo, "bar", 1, "");
    AddCustomUnit(foo, "third of a bar", 3.00000000000001L, "bar");
    AddCustomUnit(foo, "baz", 1 / 7.0L, "third of a bar");
    foo.Recent = TRecent{"1/3", "bar", "baz"};

    categories.Item(categories.FindCategory("Fractions")).Recent =
        TRecent{"0.75", "ignored", "1/16"};
    session.Category(LockedCategory).Recent = TRecent{"5", "code one", "code one"};
}

TEST(CustomData, SurvivesASaveAndALoad) {
    TSession first;
    MakeCustomData(first);
    const TIniFile ini = first.Save();
    EXPECT_EQ(ini.ReadInteger(CustomCategoriesSection, "Count", 0), 1);
    EXPECT_EQ(ini.ReadString(CustomCategoriesSection, "Custom001", ""), "Foo");
    EXPECT_EQ(ini.ReadInteger("Foo", "CustomCount", 0), 3);
    EXPECT_FALSE(ini.ValueExists("Fractions", "Left"));
    EXPECT_FALSE(ini.ValueExists(LockedCategory, "CustomCount"));
    EXPECT_EQ(ini.Keys(LockedCategory), (std::vector<std::string>{"Value", "Left", "Right"}));

    TSession second;
    second.Load(ini);
    const TUnits& foo = second.Category("Foo");
    EXPECT_TRUE(foo.Custom);
    ASSERT_EQ(foo.Count(), 3);
    const TUnits& firstFoo = first.Category("Foo");
    for (const char* name : {"bar", "third of a bar", "baz"}) {
        const TUnitEntry& unit = foo.Unit(foo.FindUnit(name));
        const TUnitEntry& original = firstFoo.Unit(firstFoo.FindUnit(name));
        EXPECT_TRUE(unit.Custom) << name;
        EXPECT_EQ(unit.BasedOn, original.BasedOn) << name;
        ExpectSameTo15Digits(unit.Factor, original.Factor);
    }
    EXPECT_EQ(foo.Recent, (TRecent{"1/3", "bar", "baz"}));

    const TUnits& length = second.Category("Length");
    EXPECT_EQ(length.Count(), first.Category("Length").Count());
    const TUnitEntry& smoot = length.Unit(length.FindUnit("smoot"));
    EXPECT_TRUE(smoot.Custom);
    EXPECT_EQ(smoot.BasedOn, "meter");
    ExpectSameTo15Digits(smoot.Factor, 1 / 1.7018L);
    EXPECT_EQ(length.Recent, (TRecent{"12*3", "smoot", "foot"}));
    // Units arrive sorted when SortUnits is on.
    EXPECT_TRUE(std::is_sorted(length.UnitNames.begin(), length.UnitNames.end(), NameLess));

    EXPECT_EQ(second.Category("Fractions").Recent, (TRecent{"0.75", "", "1/16"}));
    EXPECT_EQ(second.Category(LockedCategory).Recent, (TRecent{"5", "code one", "code one"}));

    // A second round changes nothing.
    EXPECT_EQ(second.Save().Text(), ini.Text());
}

TEST(CustomData, AStrayLeftKeyInFractionsIsNotRemembered) {
    // Fractions never stores a source unit, so what it reads must be what it writes back.
    TSession session;
    session.Load("[Quantora]\nIniVersion=2\n[Fractions]\nValue=0.375\nLeft=Euro\nRight=1/8\n");
    EXPECT_EQ(session.Category("Fractions").Recent, (TRecent{"0.375", "", "1/8"}));
}

TEST(CustomData, FactorsWrittenUnderADecimalCommaReadBackUnderEitherSeparator) {
    TSession first;
    MakeCustomData(first);
    const TIniFile ini = first.Save(",");
    EXPECT_EQ(ini.ReadString(MainSection, "DecimalChar", ""), ",");
    EXPECT_EQ(ini.ReadString("Length", "Custom001Data", ""), "0,587613115524739");
    for (const char* decimalChar : {",", "."}) {
        TSession second;
        second.Load(ini, decimalChar);
        const TUnits& foo = second.Category("Foo");
        ASSERT_EQ(foo.Count(), 3) << decimalChar;
        ExpectSameTo15Digits(foo.Unit(foo.FindUnit("baz")).Factor, 1 / 7.0L);
        ExpectSameTo15Digits(foo.Unit(foo.FindUnit("third of a bar")).Factor, 3.00000000000001L);
        const TUnits& length = second.Category("Length");
        ExpectSameTo15Digits(length.Unit(length.FindUnit("smoot")).Factor, 1 / 1.7018L);
    }
}

TEST(CustomData, UnitsAreNumberedInTheCategorysCurrentOrder) {
    TSession session;
    session.Config.SortUnits = false;
    session.Categories.SortAllUnits(false);
    TUnits& length = session.Category("Length");
    AddCustomUnit(length, "zzz", 2, "meter");
    AddCustomUnit(length, "aaa", 3, "meter");
    TIniFile ini = session.Save();
    EXPECT_EQ(ini.ReadString("Length", "Custom001Name", ""), "zzz");
    EXPECT_EQ(ini.ReadString("Length", "Custom002Name", ""), "aaa");
    session.Categories.SortAllUnits(true);
    ini = session.Save();
    EXPECT_EQ(ini.ReadString("Length", "Custom001Name", ""), "aaa");
    EXPECT_EQ(ini.ReadString("Length", "Custom001Data", ""), "3");
    EXPECT_EQ(ini.ReadString("Length", "Custom001Based", ""), "meter");
}

TEST(CustomData, ClashingNamesComeBackAsUserNames) {
    TSession session;
    std::string text =
        "[Quantora]\nIniVersion=2\n"
        "[CustomCategories]\nCount=3\nCustom001=Length\nCustom002=Mine\nCustom003=mine\n"
        "[Length]\nCustomCount=3\n"
        "Custom001Name=foot\nCustom001Data=2\nCustom001Based=meter\n"
        "Custom002Name=FOOT\nCustom002Data=4\nCustom002Based=\n"
        "Custom003Name=smoot\nCustom003Data=0.587613\nCustom003Based=meter\n";
    session.Load(text);
    const TCategories& categories = session.Categories;
    // "Length" is built in: the custom category is "Length - User 1", with no units.
    const int renamed = categories.FindCategory("Length - User 1");
    ASSERT_NE(renamed, -1);
    EXPECT_TRUE(categories.Item(renamed).Custom);
    EXPECT_EQ(categories.Item(renamed).Count(), 0);
    EXPECT_NE(categories.FindCategory("Mine - User 1"), -1);
    // The units stored under [Length] join the built-in Length, marked custom.
    const TUnits& length = session.Category("Length");
    EXPECT_FALSE(length.Custom);
    const TUnitEntry& foot1 = length.Unit(length.FindUnit("foot - User 1"));
    EXPECT_TRUE(foot1.Custom);
    EXPECT_EQ(foot1.Factor, 2);
    EXPECT_EQ(foot1.BasedOn, "meter");
    EXPECT_EQ(length.Unit(length.FindUnit("FOOT - User 2")).Factor, 4);
    EXPECT_FALSE(length.Unit(length.FindUnit("foot")).Custom);
    EXPECT_NE(length.FindUnit("smoot"), -1);
}

TEST(CustomData, AfterNineTakenUserNamesTheEntryIsDropped) {
    TSession session;
    const int builtCategories = session.Categories.Count();
    std::string text = "[Quantora]\nIniVersion=2\n[CustomCategories]\nCount=11\n";
    for (int k = 1; k <= 11; ++k) {
        text += "Custom" + std::string(k < 10 ? "00" : "0") + std::to_string(k) + "=Length\n";
    }
    session.Load(text);
    for (int r = 1; r <= 9; ++r) {
        EXPECT_NE(session.Categories.FindCategory("Length - User " + std::to_string(r)), -1);
    }
    EXPECT_EQ(session.Categories.FindCategory("Length - User 10"), -1);
    EXPECT_EQ(session.Categories.Count(), builtCategories + 9);
}

TEST(CustomData, AFileWithoutIniVersionGivesEmptyCustomCategoriesAndNoMemory) {
    TSession session;
    const int builtUnits = session.Category("Length").Count();
    session.Load(
        "[Quantora]\nViewType=2\n"
        "[CustomCategories]\nCount=1\nCustom001=Old\n"
        "[Old]\nValue=5\nCustomCount=1\nCustom001Name=u\nCustom001Data=1\n"
        "[Length]\nValue=7\nLeft=meter\nRight=foot\nCustomCount=1\n"
        "Custom001Name=smoot\nCustom001Data=0.587613\n");
    EXPECT_EQ(session.Config.ViewType, TViewType::Scientific);
    EXPECT_EQ(session.Category("Old").Count(), 0);
    EXPECT_EQ(session.Category("Old").Recent, TRecent{});
    EXPECT_EQ(session.Category("Length").Count(), builtUnits);
    EXPECT_EQ(session.Category("Length").Recent, TRecent{});
    // The next save writes the full layout.
    const TIniFile ini = session.Save();
    EXPECT_EQ(ini.ReadInteger(MainSection, "IniVersion", 0), 2);
    EXPECT_EQ(ini.ReadString(CustomCategoriesSection, "Custom001", ""), "Old");
    EXPECT_TRUE(ini.ValueExists("Old", "Value"));
    EXPECT_FALSE(ini.ValueExists("Old", "CustomCount"));
    EXPECT_FALSE(ini.ValueExists("Length", "CustomCount"));
}

TEST(CustomData, StoredFactorsFollowTheDecimalCharacter) {
    struct Case {
        const char* fileDecimalChar;  // nullptr: no DecimalChar key
        const char* data;
        const char* current;
        bool read;
    };
    const Case cases[] = {
        {",", "0,3048", ".", true},      {".", "0.3048", ",", true},
        {",", "0,3048", ",", true},      {nullptr, "0,3048", ",", true},
        {nullptr, "0,3048", ".", false}, {",", "0.3048", ".", true},  // "." is never replaced
        {",", "3,048E-1", ".", true},
    };
    for (const Case& c : cases) {
        TSession session;
        std::string text = "[Quantora]\nIniVersion=2\n";
        if (c.fileDecimalChar != nullptr) {
            text += std::string("DecimalChar=") + c.fileDecimalChar + "\n";
        }
        text += std::string("[Length]\nCustomCount=1\nCustom001Name=ft\nCustom001Data=") + c.data +
                "\nCustom001Based=meter\n";
        session.Load(text, c.current);
        const TUnits& length = session.Category("Length");
        const int position = length.FindUnit("ft");
        ASSERT_EQ(position != -1, c.read) << c.data << " under " << c.current;
        if (c.read) {
            EXPECT_EQ(length.Unit(position).Factor, 0.3048L) << c.data;
        }
    }
}

TEST(CustomData, ASaveDropsWhatWasRemovedDuringTheRun) {
    TSession session;
    TIniFile ini;
    ini.Parse(
        "[Quantora]\nIniVersion=2\n"
        "[CustomCategories]\nCount=1\nCustom001=Foo\n"
        "[Foo]\nValue=1\nLeft=a\nRight=a\nCustomCount=1\nCustom001Name=a\nCustom001Data=1\n"
        "[Length]\nCustomCount=1\nCustom001Name=smoot\nCustom001Data=0.587613\n"
        "[Gone Category]\nValue=kept\n");
    session.Load(ini);
    TCategories& categories = session.Categories;
    TUnits& length = session.Category("Length");
    length.RemoveUnit(length.FindUnit("smoot"));
    categories.RemoveCategory(categories.FindCategory("Foo"));
    SaveConfig(ini, session.Config, categories, session.State, ".");
    EXPECT_FALSE(ini.ValueExists("Length", "CustomCount"));
    EXPECT_FALSE(ini.ValueExists("Length", "Custom001Name"));
    EXPECT_TRUE(ini.Keys(CustomCategoriesSection).empty());
    // Sections of categories that no longer exist are left alone.
    EXPECT_EQ(ini.ReadString("Foo", "Value", ""), "1");
    EXPECT_EQ(ini.ReadString("Gone Category", "Value", ""), "kept");
}

TEST(CustomData, WhatIsAcceptedReadsBackAndAStoredZeroIsKept) {
    // A factor below the normal range of an extended value, one at its smallest, and a stored 0.
    const long double tiny = std::numeric_limits<long double>::denorm_min() * 1000;
    TSession first;
    first.Load(
        "[Quantora]\nIniVersion=2\n[Length]\nCustomCount=1\n"
        "Custom001Name=nothing\nCustom001Data=0\n");
    TUnits& length = first.Category("Length");
    ASSERT_NE(length.FindUnit("nothing"), -1);
    ASSERT_TRUE(CustomFactor(tiny, 2));  // the unit dialog accepts such a factor
    AddCustomUnit(length, "tiny", tiny, "meter");
    AddCustomUnit(length, "least normal", std::numeric_limits<long double>::min(), "meter");

    TSession second;
    second.Load(first.Save().Text());
    const TUnits& reread = second.Category("Length");
    for (const char* name : {"nothing", "tiny", "least normal"}) {
        const int position = reread.FindUnit(name);
        ASSERT_NE(position, -1) << name;
        ExpectSameTo15Digits(reread.Unit(position).Factor,
                             length.Unit(length.FindUnit(name)).Factor);
    }
    // Far below even the smallest value is 0; far above the largest is no number.
    EXPECT_EQ(ParseFactor("1E-99999", "."), 0.0L);
    EXPECT_FALSE(ParseFactor("1E99999", "."));
}

TEST(DamagedFile, SkipsWhatCannotBeStoredOrUsed) {
    TSession session;
    const int builtUnits = session.Category("Length").Count();
    session.Load(
        "[Quantora]\nIniVersion=2\n"
        "[CustomCategories]\nCount=6\nCustom001=Quantora\nCustom002=indextabs\n"
        "Custom003=Bad]Name\nCustom004=\x01\x02\nCustom005=\nCustom006=Good\n"
        "[Length]\nCustomCount=6\n"
        "Custom001Name=zero\nCustom001Data=0\n"
        "Custom002Name=word\nCustom002Data=twelve\n"
        "Custom003Name=huge\nCustom003Data=1E99999\n"
        "Custom004Name=ctl\x07name\nCustom004Data=2\n"
        "Custom005Name=\nCustom005Data=2\n"
        "Custom006Name=fine\nCustom006Data=2\nCustom006Based=" +
        std::string(80, 'b') + "\n");
    EXPECT_EQ(session.Categories.FindCategory("Quantora"), -1);
    EXPECT_EQ(session.Categories.FindCategory("IndexTabs"), -1);
    EXPECT_EQ(session.Categories.FindCategory("Bad]Name"), -1);
    EXPECT_NE(session.Categories.FindCategory("Good"), -1);
    const TUnits& length = session.Category("Length");
    EXPECT_EQ(length.Count(), builtUnits + 2);  // "zero" and "fine"
    EXPECT_EQ(length.Unit(length.FindUnit("zero")).Factor, 0);
    const TUnitEntry& fine = length.Unit(length.FindUnit("fine"));
    EXPECT_EQ(fine.BasedOn, std::string(50, 'b'));
}

TEST(DamagedFile, HugeCountsCostOnlyWhatTheFileHolds) {
    TSession session;
    const int builtCategories = session.Categories.Count();
    session.Load(
        "[Quantora]\nIniVersion=2\n"
        "[CustomCategories]\nCount=2147483647\nCustom001=One\nCustom999999999=Far\n"
        "Custom0002=Not the key form\n"
        "[Length]\nCustomCount=2147483647\nCustom001Name=one\nCustom001Data=1\n"
        "Custom888888888Name=far\nCustom888888888Data=2\n");
    EXPECT_EQ(session.Categories.Count(), builtCategories + 2);
    EXPECT_NE(session.Categories.FindCategory("Far"), -1);
    EXPECT_NE(session.Category("Length").FindUnit("one"), -1);
    EXPECT_NE(session.Category("Length").FindUnit("far"), -1);
}

TEST(DamagedFile, NoMoreCategoriesOrUnitsThanTheRegistryHolds) {
    TSession session;
    std::string text = "[Quantora]\nIniVersion=2\n[CustomCategories]\nCount=400\n";
    for (int k = 1; k <= 400; ++k) {
        char key[32];
        std::snprintf(key, sizeof key, "Custom%.3d", k);
        text += std::string(key) + "=Cat " + std::to_string(k) + "\n";
    }
    text += "[Cat 1]\nCustomCount=400\n";
    for (int j = 1; j <= 400; ++j) {
        char key[32];
        std::snprintf(key, sizeof key, "Custom%.3d", j);
        text += std::string(key) + "Name=u" + std::to_string(j) + "\n" + key +
                "Data=" + std::to_string(j) + "\n";
    }
    session.Load(text);
    EXPECT_EQ(session.Categories.Count(), MaxCategories);
    const TUnits& full = session.Category("Cat 1");
    EXPECT_EQ(full.Count(), MaxUnitsPerCategory);
    EXPECT_TRUE(std::is_sorted(full.UnitNames.begin(), full.UnitNames.end(), NameLess));
}

}  // namespace
}  // namespace quantora
