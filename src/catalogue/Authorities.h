// SPDX-License-Identifier: GPL-3.0-or-later
// The table of authorities: for each built-in unit its definition as its authority writes it
// (1 <unit> = <value> <in>), whether that definition is exact, and where it comes from. The
// builders derive the factors in code; the table is what they are checked against and what the
// user is shown as a unit's definition.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quantora {

enum class TAuthorityStatus {
    Exact,     // the authority defines it exactly
    Measured,  // a measured constant, true within `Tolerance`
    Kept,      // a variant kept on purpose; `Source` says its basis
    None,      // no authority defines it; `Source` says what the value is
    Code,      // a code its category's converter reads; `Source` says the definition in words
};

struct TAuthority {
    std::string Category;
    std::string Unit;
    std::string Value;  // an arithmetic expression: 1 Unit = Value In
    std::string In;     // a unit of the same category; empty for a code
    TAuthorityStatus Status = TAuthorityStatus::Exact;
    std::string Tolerance;  // relative, for a measured constant
    std::string Source;
    std::string Gnu;  // the same unit in GNU units, or "-"
    std::string GnuNote;
    std::string File;  // where the row stands, for messages
    int Line = 0;
};

struct TAuthorityTable {
    std::vector<TAuthority> Rows;     // in file and line order
    std::vector<std::string> Errors;  // "File.tsv:12: what is wrong"; such rows are left out
};

// The table compiled into the program, read on first use.
const TAuthorityTable& TableOfAuthorities();

// The row of `unit` in `category` (the catalogue's exact names), or nullptr.
[[nodiscard]] const TAuthority* FindAuthority(std::string_view category, std::string_view unit);

struct TAuthorityFile {
    std::string_view Name;  // "Length.tsv"
    std::string_view Text;  // the file's bytes
};

// Adds the rows of one table file to `table`, and a message for each line it cannot take.
void ReadAuthorityFile(std::string_view file, std::string_view text, TAuthorityTable& table);

// Reads the files in order; a second row of a unit is left out with a message naming both lines.
[[nodiscard]] TAuthorityTable ReadAuthorityFiles(const std::vector<TAuthorityFile>& files);

// "exact", "measured", ... as the table writes them.
std::string_view StatusName(TAuthorityStatus status);

}  // namespace quantora
