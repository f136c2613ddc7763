// SPDX-License-Identifier: GPL-3.0-or-later
// The history of finished conversions: its bounds, and its section of the settings file.
#include <gtest/gtest.h>

#include "SettingsSession.h"
#include "settings/History.h"
#include "settings/IniFile.h"

namespace quantora {
namespace {

using testing::TSession;

THistoryEntry Entry(int k) {
    return {"Length", "meter", "foot", std::to_string(k)};
}

TEST(History, KeepsTheNewestFirstOnceEachAndAtMostFifty) {
    THistory history;
    for (int k = 1; k <= 60; ++k) {
        history.Add(Entry(k));
    }
    ASSERT_EQ(history.Entries().size(), THistory::MaxEntries);
    EXPECT_EQ(history.Entries().front(), Entry(60));
    EXPECT_EQ(history.Entries().back(), Entry(11));

    history.Add(Entry(30));
    EXPECT_EQ(history.Entries().size(), THistory::MaxEntries);
    EXPECT_EQ(history.Entries().front(), Entry(30));
    EXPECT_EQ(history.Entries()[1], Entry(60));
    EXPECT_EQ(std::count(history.Entries().begin(), history.Entries().end(), Entry(30)), 1);

    history.Clear();
    EXPECT_TRUE(history.Entries().empty());
}

TEST(History, KeepsOnlyConversionsAndStoresTextsAsTheFileDoes) {
    THistory history;
    history.Add({"Length", "meter", "foot", ""});
    history.Add({"", "meter", "foot", "1"});
    history.Add({"Length", "meter", "", "1"});
    EXPECT_TRUE(history.Entries().empty());
    // Fractions has no source unit.
    history.Add({"Fractions", "", "1/16", "0.3"});
    history.Add({"Length", "meter", "foot", " 1.8\n"});
    ASSERT_EQ(history.Entries().size(), 2u);
    EXPECT_EQ(history.Entries().front().Input, "1.8");
}

TEST(History, SurvivesASaveAndALoadWithTheRestOfTheFile) {
    TSession first;
    first.State.History.Add({"Fractions", "", "1/16", "0.3"});
    first.State.History.Add({"Length", "foot", "centimeter", "5'11\""});
    first.State.History.Add({"Temperature", "Celsius", "Fahrenheit", "-40"});
    const TIniFile ini = first.Save();
    EXPECT_EQ(ini.ReadString(HistorySection, "Count", ""), "3");
    EXPECT_EQ(ini.ReadString(HistorySection, "Category1", ""), "Temperature");
    EXPECT_EQ(ini.ReadString(HistorySection, "Input2", ""), "5'11\"");

    TSession second;
    second.Load(ini);
    EXPECT_EQ(second.State.History, first.State.History);

    // A full history stays full and in its order.
    for (int k = 1; k <= 50; ++k) {
        first.State.History.Add(Entry(k));
    }
    TSession third;
    third.Load(first.Save());
    EXPECT_EQ(third.State.History, first.State.History);
}

TEST(History, ADamagedSectionIsSkippedAndTheRestOfTheFileIsRead) {
    struct {
        const char* section;
        std::size_t entries;
    } const cases[] = {
        {"Count=x\nCategory1=Length\nFrom1=meter\nTo1=foot\nInput1=1\n", 0},
        {"Count=-3\nCategory1=Length\nFrom1=meter\nTo1=foot\nInput1=1\n", 0},
        {"Count=2147483647\nCategory1=Length\nFrom1=meter\nTo1=foot\nInput1=1\n", 1},
        {"Count=2\nCategory1=Length\nTo1=foot\nInput1=1\nCategory2=Length\nInput2=2\n", 1},
        {"Count=3\nCategory2=Length\nFrom2=meter\nTo2=foot\nInput2=2\n", 1},
        {"\xFF\xFE garbage\n=\n[[\n", 0},
    };
    for (const auto& c : cases) {
        TSession session;
        session.Load(std::string("[Quantora]\nIniVersion=2\nPrecision=7\n[") + HistorySection +
                     "]\n" + c.section + "[Length]\nValue=12\n");
        EXPECT_EQ(session.State.History.Entries().size(), c.entries) << c.section;
        EXPECT_EQ(session.Config.Precision, 7) << c.section;
        EXPECT_EQ(session.Category("Length").Recent.Value, "12") << c.section;
    }
}

TEST(History, WithKeepHistoryOffNothingIsReadOrWritten) {
    TSession first;
    first.State.History.Add(Entry(1));
    const TIniFile kept = first.Save();
    ASSERT_TRUE(kept.SectionExists(HistorySection));

    TIniFile switchedOff = kept;
    switchedOff.WriteBool(MainSection, "KeepHistory", false);
    TSession off;
    off.Load(switchedOff);
    EXPECT_TRUE(off.State.History.Entries().empty());
    off.State.History.Add(Entry(2));
    TIniFile written = kept;
    SaveConfig(written, off.Config, off.Categories, off.State, ".");
    EXPECT_FALSE(written.SectionExists(HistorySection));
}

TEST(History, ItsSectionIsNoCategoryName) {
    EXPECT_TRUE(CheckStorableName(HistorySection, true).has_value());
    EXPECT_TRUE(CheckStorableName("conversionhistory", true).has_value());
}

}  // namespace
}  // namespace quantora
