// SPDX-License-Identifier: GPL-3.0-or-later
// Every preference of the preference table: its default, its way through the real settings file
// and back, its reset, and the range Preferences holds it to.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "SettingsSession.h"
#include "TempFolder.h"
#include "settings/Preferences.h"

namespace quantora {
namespace {

using testing::Contents;
using testing::TSession;

const char* KeyOf(const TPreference& preference) {
    return std::visit([](const auto& p) { return p.Key; }, preference);
}

// `config` with the preference set to a value other than its default, and that value as the
// settings file writes it.
std::string SetOtherValue(const TPreference& preference, TQXConfig& config) {
    if (const auto* number = std::get_if<TIntegerPreference>(&preference)) {
        const int value = number->Default == number->Max ? number->Min : number->Max;
        config.*number->Field = value;
        return std::to_string(value);
    }
    if (const auto* on = std::get_if<TSwitchPreference>(&preference)) {
        config.*on->Field = !on->Default;
        return on->Default ? "0" : "1";
    }
    const auto& text = std::get<TTextPreference>(preference);
    config.*text.Field = "/opt/Rechner \xC3\xA9/calc --mode=\"sci\"";
    return config.*text.Field;
}

bool HasDefault(const TPreference& preference, const TQXConfig& config) {
    return std::visit([&](const auto& p) { return config.*p.Field == p.Default; }, preference);
}

class PreferencesOnDisk : public testing::TTempFolderTest {};

TEST_F(PreferencesOnDisk, EachStartsAtItsDefaultAndGoesThroughTheFileAlone) {
    const std::string path = (folder_ / "quantora.ini").string();
    for (const TPreference& preference : quantora::Preferences) {
        SCOPED_TRACE(KeyOf(preference));
        TSession first;
        first.Load(TIniFile{});
        EXPECT_TRUE(HasDefault(preference, first.Config));

        const TQXConfig defaults = first.Config;
        const std::string written = SetOtherValue(preference, first.Config);
        ASSERT_EQ(SaveConfig(path, first.Config, first.Categories, first.State, "."),
                  TSaveResult::Saved);
        EXPECT_NE(Contents(path).find(std::string("\n") + KeyOf(preference) + "=" + written + "\n"),
                  std::string::npos)
            << Contents(path);

        TSession second;
        TIniFile ini;
        ASSERT_TRUE(ini.Load(path));
        second.Load(ini);
        EXPECT_EQ(second.Config, first.Config);
        EXPECT_NE(second.Config, defaults);

        InitConfig(second.Config);
        EXPECT_EQ(second.Config, defaults);
        EXPECT_TRUE(HasDefault(preference, second.Config));
        std::filesystem::remove(path);
    }
}

TEST(PreferenceTable, NamesEveryFieldOnceInTheFilesOrder) {
    const char* const keys[] = {"ViewType",       "Precision",      "SortUnits",
                                "SortCategories", "ShowAllResults", "ShowToolbar",
                                "ShowIndexTabs",  "FindStyle",      "CalcProgram",
                                "InchFractions",  "KeepHistory"};
    ASSERT_EQ(quantora::Preferences.size(), std::size(keys));
    for (std::size_t p = 0; p < std::size(keys); ++p) {
        EXPECT_STREQ(KeyOf(quantora::Preferences[p]), keys[p]);
    }
    // Copied field by field through the table, a reset config is whole: no field with a
    // default of its own is left out.
    TQXConfig config;
    InitConfig(config);
    TQXConfig zero;
    for (const TPreference& preference : quantora::Preferences) {
        std::visit([&](const auto& p) { zero.*p.Field = config.*p.Field; }, preference);
    }
    EXPECT_EQ(zero, config);
}

TEST(PreferenceTable, NumbersAreClampedToTheirRangeByPreferencesOnly) {
    struct TCase {
        const TIntegerPreference& Preference;
        int Min;
        int Max;
    };
    const TCase cases[] = {
        {ViewTypePreference, 1, 4}, {PrecisionPreference, 0, 9}, {FindStylePreference, 1, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Preference.Key);
        EXPECT_EQ(c.Preference.Min, c.Min);
        EXPECT_EQ(c.Preference.Max, c.Max);
        EXPECT_EQ(c.Preference.Clamp(c.Min - 1), c.Min);
        EXPECT_EQ(c.Preference.Clamp(-2147483647 - 1), c.Min);
        EXPECT_EQ(c.Preference.Clamp(c.Max + 1), c.Max);
        EXPECT_EQ(c.Preference.Clamp(c.Max), c.Max);
        EXPECT_EQ(c.Preference.Clamp(c.Min), c.Min);
        // The file's value is kept as it is, out of range too.
        TSession session;
        session.Load("[Quantora]\n" + std::string(c.Preference.Key) + "=" +
                     std::to_string(c.Max + 7) + "\n");
        EXPECT_EQ(session.Config.*c.Preference.Field, c.Max + 7);
        const TIniFile saved = session.Save();
        EXPECT_EQ(saved.ReadInteger(MainSection, c.Preference.Key, 0), c.Max + 7);
    }
}

}  // namespace
}  // namespace quantora
