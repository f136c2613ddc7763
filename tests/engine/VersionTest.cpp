// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/Version.h"

namespace quantora {
namespace {

TEST(VersionText, ReleaseAndPreRelease) {
    struct Case {
        TFileVersion version;
        const char* text;
    };
    const Case cases[] = {
        {{3, 1, 0, 7, false}, "3.1"},          {{3, 1, 1, 7, false}, "3.1"},
        {{3, 1, 2, 7, false}, "3.1 R2"},       {{3, 1, 0, 7, true}, "3.1 beta 7"},
        {{3, 1, 1, 7, true}, "3.1 R2 beta 7"}, {{1, 0, 0, 0, false}, "1.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionText(c.version), c.text);
    }
}

TEST(ReleaseDateText, ShortMonthTwoDigitDayFourDigitYear) {
    const std::array<std::string, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const TReleaseDate date = ParseReleaseDate("2004-03-07");
    EXPECT_EQ(ReleaseDateText(date, months), "Mar 07 2004");
    EXPECT_EQ(CopyrightText(date, "Us"), "Copyright \u00a9 2004 Us");
    EXPECT_EQ(ParseReleaseDate("garbage").Year, 0);
    EXPECT_EQ(ParseReleaseDate("2004-13-01").Month, 1);
}

TEST(VersionNotice, NameVersionCopyrightAndLicence) {
    EXPECT_EQ(VersionNotice("quantora", "3.1.2", ParseReleaseDate("2004-03-07")),
              "quantora 3.1.2\n"
              "Copyright \u00a9 2004 the Quantora developers\n"
              "License GPL-3.0-or-later: GNU GPL version 3 or later "
              "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
}

}  // namespace
}  // namespace quantora
