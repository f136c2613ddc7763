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
template <typename T>
std::string SetOtherValue(const TIntegerPreference<T>& number, TQXConfig& config) {
    const T value = number.Default == number.Max ? number.Min : number.Max;
    config.*number.Field = value;
    return std::to_string(static_cast<int>(value));
}

std::string SetOtherValue(const TSwitchPreference& on, TQXConfig& config) {
    config.*on.Field = !on.Default;
    return on.Default ? "0" : "1";
}

std::string SetOtherValue(const TTextPreference& text, TQXConfig& config) {
    config.*text.Field = "/opt/Rechner \xC3\xA9/calc --mode=\"sci\"";
    return config.*text.Field;
}

std::string SetOtherValue(const TPreference& preference, TQXConfig& config) {
    return std::visit([&](const auto& p) { return SetOtherValue(p, config); }, preference);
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

// The preference's range is `min` to `max`, which only Preferences holds it to.
template <typename T>
void ExpectClampedByPreferencesOnly(const TIntegerPreference<T>& preference, int min, int max) {
    SCOPED_TRACE(preference.Key);
    const auto clamp = [&](int value) {
        return static_cast<int>(preference.Clamp(static_cast<T>(value)));
    };
    EXPECT_EQ(static_cast<int>(preference.Min), min);
    EXPECT_EQ(static_cast<int>(preference.Max), max);
    EXPECT_EQ(clamp(min - 1), min);
    EXPECT_EQ(clamp(-2147483647 - 1), min);
    EXPECT_EQ(clamp(max + 1), max);
    EXPECT_EQ(clamp(max), max);
    EXPECT_EQ(clamp(min), min);
    // The file's value is kept as it is, out of range too.
    TSession session;
    session.Load("[Quantora]\n" + std::string(preference.Key) + "=" + std::to_string(max + 7) +
                 "\n");
    EXPECT_EQ(static_cast<int>(session.Config.*preference.Field), max + 7);
    const TIniFile saved = session.Save();
    EXPECT_EQ(saved.ReadInteger(MainSection, preference.Key, 0), max + 7);
}

TEST(PreferenceTable, NumbersAreClampedToTheirRangeByPreferencesOnly) {
    ExpectClampedByPreferencesOnly(ViewTypePreference, 1, 4);
    ExpectClampedByPreferencesOnly(PrecisionPreference, 0, 9);
    ExpectClampedByPreferencesOnly(FindStylePreference, 1, 2);
}

}  // namespace
}  // namespace quantora
