// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the decimal character, thousands separator and short month names of a locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/Regional.h"

#if defined(__unix__) || defined(__APPLE__)
#include <locale.h>
#define QUANTORA_POSIX_TESTS 1
#endif

namespace quantora {
namespace {

const TRegionalSettings kDefaults;

void ExpectDefaults(const TRegionalSettings& settings) {
    EXPECT_EQ(settings.DecimalChar, ".");
    EXPECT_EQ(settings.ThousandsChar, ",");
    EXPECT_EQ(settings.ShortMonthNames, kDefaults.ShortMonthNames);
}

TEST(RegionalTest, DefaultsAreEnglishWithPointAndComma) {
    EXPECT_EQ(kDefaults.ShortMonthNames[0], "Jan");
    EXPECT_EQ(kDefaults.ShortMonthNames[11], "Dec");
    ExpectDefaults(kDefaults);
}

#if defined(QUANTORA_POSIX_TESTS)

// Sets an environment variable for one test and puts the old value back.
class TEnvironment {
  public:
    TEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~TEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

bool Installed(const char* name) {
    const locale_t locale = newlocale(LC_ALL_MASK, name, locale_t{});
    if (locale == locale_t{}) {
        return false;
    }
    freelocale(locale);
    return true;
}

// The C locale has no thousands separator; grouping still needs one.
TEST(RegionalTest, ThousandsSeparatorDiffersFromTheDecimalCharacter) {
    const struct {
        std::string Thousands;
        std::string Decimal;
        std::string Usable;
    } cases[] = {
        {",", ".", ","}, {".", ",", "."}, {"", ".", ","},  {"", ",", "."},
        {".", ".", ","}, {",", ",", "."}, {"'", "'", ","}, {"\xC2\xA0", ",", "\xC2\xA0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UsableThousandsChar(c.Thousands, c.Decimal), c.Usable)
            << "'" << c.Thousands << "' beside '" << c.Decimal << "'";
    }
}

TEST(RegionalTest, CLocaleGivesTheDefaults) {
    ExpectDefaults(ReadRegionalSettings("C"));
    ExpectDefaults(ReadRegionalSettings("POSIX"));
    ExpectDefaults(ReadRegionalSettings("C.UTF-8"));
    ExpectDefaults(ReadRegionalSettings("C.utf8", TRegionalParts::Separators));
}

TEST(RegionalTest, UnknownLocaleGivesTheDefaults) {
    ExpectDefaults(ReadRegionalSettings("xx_NOWHERE.UTF-8"));
    ExpectDefaults(ReadRegionalSettings("../../etc/passwd"));
}

TEST(RegionalTest, UserLocaleFromTheEnvironment) {
    const TEnvironment all("LC_ALL", "C");
    ExpectDefaults(ReadRegionalSettings());
}

TEST(RegionalTest, ProcessLocaleIsLeftAlone) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const TEnvironment all("LC_ALL", "C.UTF-8");
    static_cast<void>(ReadRegionalSettings());
    static_cast<void>(ReadRegionalSettings("C.UTF-8"));
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(RegionalTest, GermanLocale) {
    if (!Installed("de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    const TRegionalSettings settings = ReadRegionalSettings("de_DE.UTF-8");
    EXPECT_EQ(settings.DecimalChar, ",");
    EXPECT_EQ(settings.ThousandsChar, ".");
    EXPECT_EQ(settings.ShortMonthNames[0], "Jan");
    EXPECT_EQ(settings.ShortMonthNames[2], "M\xC3\xA4r");  // UTF-8 even from a Latin-1 locale

    // The separators alone leave the month names as they are.
    const TRegionalSettings separators =
        ReadRegionalSettings("de_DE.UTF-8", TRegionalParts::Separators);
    EXPECT_EQ(separators.DecimalChar, ",");
    EXPECT_EQ(separators.ThousandsChar, ".");
    EXPECT_EQ(separators.ShortMonthNames, TRegionalSettings().ShortMonthNames);
}

// LC_ALL rules over the single categories, and each category is read from its own variable.
TEST(RegionalTest, EnvironmentPrecedence) {
    if (!Installed("de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    {
        const TEnvironment all("LC_ALL", nullptr);
        const TEnvironment numeric("LC_NUMERIC", "de_DE.UTF-8");
        const TEnvironment time("LC_TIME", "C");
        const TRegionalSettings settings = ReadRegionalSettings();
        EXPECT_EQ(settings.DecimalChar, ",");
        EXPECT_EQ(settings.ShortMonthNames[2], "Mar");
    }
    {
        const TEnvironment all("LC_ALL", "C");
        const TEnvironment numeric("LC_NUMERIC", "de_DE.UTF-8");
        ExpectDefaults(ReadRegionalSettings());
    }
}

#endif

}  // namespace
}  // namespace quantora
