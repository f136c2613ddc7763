// SPDX-License-Identifier: GPL-3.0-or-later
// Name rules shared by the registry and everything that stores names: the 50-character cut, the
// comparison that folds only the letters a to z, and the alphabetical order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quantora {

// Longest stored category name, unit name, abbreviation or based-on name, in characters.
inline constexpr std::size_t MaxNameLength = 50;

// The first `maxCharacters` UTF-8 characters of `text`; a character is never split.
std::string CutToCharacters(std::string_view text, std::size_t maxCharacters = MaxNameLength);

// True when `text` is well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
[[nodiscard]] bool IsValidUtf8(std::string_view text);

// Number of UTF-8 characters in `text` (a stray byte counts as one character).
std::size_t CharacterCount(std::string_view text);

// Whether `c` is one of a to z, A to Z, or either.
bool IsAsciiLower(char c);
bool IsAsciiUpper(char c);
bool IsAsciiLetter(char c);

// `c` with a to z changed to A to Z; every other byte stays as it is.
char AsciiUpperChar(char c);
// `text` with a to z changed to A to Z; every other byte stays as it is.
std::string AsciiUpper(std::string_view text);

// The registry's name comparison: equal after folding a to z only (é and É stay different).
[[nodiscard]] bool SameName(std::string_view a, std::string_view b);

// A hash that names the same under `SameName` share.
std::size_t NameHash(std::string_view name);

// Ordering for alphabetical lists, the one every sorted list and box uses: the user's
// collation, ignoring case (see TNameCollation).
[[nodiscard]] bool NameLess(std::string_view a, std::string_view b);
// Keys whose byte order is that order among `names`: NameLess(names[i], names[j]) exactly when
// keys[i] < keys[j].
std::vector<std::string> NameSortKeys(const std::vector<std::string>& names);
// The same keys where making them needs no collator; nothing otherwise.
[[nodiscard]] std::optional<std::vector<std::string>> NameCodeOrderKeys(
    const std::vector<std::string>& names);

// A space or a control character below it: what names and expressions may have at either end.
bool IsSpaceOrControl(char c);

// `text` without the bytes at its start and end for which `isBlank` is true.
std::string_view TrimEnds(std::string_view text, bool (*isBlank)(char) = IsSpaceOrControl);

// "name" in double quotes, as the registry's messages quote names.
std::string Quoted(std::string_view name);

}  // namespace quantora
