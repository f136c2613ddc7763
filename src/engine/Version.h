// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the About box's version line, copyright notice and licence, and of `--version`.
#pragma once

#include <array>
#include <string>

namespace quantora {

struct TFileVersion {
    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;
    bool PreRelease = false;
};

// "3.1", "3.1 R2", "3.1 beta 7", "3.1 R2 beta 7": a pre-release counts as the next release.
std::string VersionText(const TFileVersion& version);

struct TReleaseDate {
    int Year = 0;
    int Month = 1;  // 1 to 12
    int Day = 1;
};

// Reads "YYYY-MM-DD"; nothing usable gives a zero date.
[[nodiscard]] TReleaseDate ParseReleaseDate(const std::string& text);

// "Mar 07 2004": the short month name of the user's locale, two-digit day, four-digit year.
std::string ReleaseDateText(const TReleaseDate& date,
                            const std::array<std::string, 12>& shortMonthNames);

// "Copyright © <year> <publisher>".
std::string CopyrightText(const TReleaseDate& date, const std::string& publisher);

// The holder in the copyright line, and the licence's SPDX identifier.
inline constexpr const char* CopyrightHolder = "the Quantora developers";
inline constexpr const char* LicenseId = "GPL-3.0-or-later";

// What `--version` prints for `program`: its name and version, the copyright line of the
// release date and the licence with its warranty disclaimer, in the form of GNU programs.
std::string VersionNotice(const std::string& program, const std::string& version,
                          const TReleaseDate& date);
// The same for the version and release date built into this program.
std::string VersionNotice(const std::string& program);

}  // namespace quantora
