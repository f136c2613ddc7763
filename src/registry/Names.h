// Name rules shared by the registry and everything that stores names: the 50-character cut and
// the comparison that folds only the letters a to z.
#pragma once

#include <string>
#include <string_view>

namespace quantora {

// Longest stored category name, unit name, abbreviation or based-on name, in characters.
inline constexpr std::size_t MaxNameLength = 50;

// The first `maxCharacters` UTF-8 characters of `text`; a character is never split.
std::string CutToCharacters(std::string_view text, std::size_t maxCharacters = MaxNameLength);

// True when `text` is well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// Number of UTF-8 characters in `text` (a stray byte counts as one character).
std::size_t CharacterCount(std::string_view text);

// `text` with a to z changed to A to Z; every other byte stays as it is.
std::string AsciiUpper(std::string_view text);

// The registry's name comparison: equal after folding a to z only (é and É stay different).
bool SameName(std::string_view a, std::string_view b);

// Ordering for alphabetical lists: the folded names compared byte by byte.
bool NameLess(std::string_view a, std::string_view b);

// "name" in double quotes, as the registry's messages quote names.
std::string Quoted(std::string_view name);

}  // namespace quantora
