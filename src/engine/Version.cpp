// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Version.h"

#include <cstdio>

namespace quantora {

std::string VersionText(const TFileVersion& version) {
    std::string text = std::to_string(version.Major) + "." + std::to_string(version.Minor);
    const int release = version.Release + (version.PreRelease ? 1 : 0);
    if (release > 1) {
        text += " R" + std::to_string(release);
    }
    if (version.PreRelease) {
        text += " beta " + std::to_string(version.Build);
    }
    return text;
}

TReleaseDate ParseReleaseDate(const std::string& text) {
    TReleaseDate date;
    int year = 0;
    int month = 0;
    int day = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d", &year, &month, &day) == 3 && month >= 1 &&
        month <= 12 && day >= 1 && day <= 31) {
        date = {year, month, day};
    }
    return date;
}

std::string ReleaseDateText(const TReleaseDate& date,
                            const std::array<std::string, 12>& shortMonthNames) {
    char digits[32];
    std::snprintf(digits, sizeof digits, " %02d %04d", date.Day, date.Year);
    const int month = date.Month >= 1 && date.Month <= 12 ? date.Month : 1;
    return shortMonthNames[static_cast<std::size_t>(month - 1)] + digits;
}

std::string CopyrightText(const TReleaseDate& date, const std::string& publisher) {
    return "Copyright \u00a9 " + std::to_string(date.Year) + " " + publisher;
}

std::string VersionNotice(const std::string& program, const std::string& version,
                          const TReleaseDate& date) {
    return program + " " + version + "\n" + CopyrightText(date, CopyrightHolder) + "\n" +
           "License " + LicenseId +
           ": GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string VersionNotice(const std::string& program) {
    return VersionNotice(program, QUANTORA_VERSION, ParseReleaseDate(QUANTORA_RELEASE_DATE));
}

}  // namespace quantora
