// SPDX-License-Identifier: GPL-3.0-or-later
// The rules for text that goes into the settings file: storable names and stored factors.
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "registry/Names.h"
#include "registry/Translate.h"
#include "settings/SettingsFile.h"
#include "system/Platform.h"

namespace quantora {
namespace {

constexpr std::size_t MaxFactorCharacters = 255;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves `position` past the digits at it, copying them to `out`; returns how many there were.
std::size_t TakeDigits(std::string_view text, std::size_t& position, std::string& out) {
    const std::size_t start = position;
    while (position < text.size() && IsDigit(text[position])) {
        out += text[position++];
    }
    return position - start;
}

// A number std::from_chars refuses as out of range: one below the normal range of an extended
// value (a factor of 1E-4940, which the program accepts and writes) reads as the nearest value,
// down to 0; one too large for an extended value is no number.
std::optional<long double> TooSmallForFromChars(const std::string& plain) {
    const long double value = platform::ClassicStringToLongDouble(plain);
    if (!(std::fabs(value) < std::numeric_limits<long double>::min())) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::string> CheckStorableName(std::string_view name, bool isCategory) {
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return isCategory ? Translate("StoredText",
                                          "The category name cannot contain line breaks, tabs or "
                                          "other control characters.")
                              : Translate("StoredText",
                                          "The unit name cannot contain line breaks, tabs or other "
                                          "control characters.");
        }
    }
    if (name.empty()) {
        return isCategory ? Translate("StoredText", "The category name cannot be empty.")
                          : Translate("StoredText", "The unit name cannot be empty.");
    }
    if (name.front() == ' ' || name.back() == ' ') {
        return isCategory
                   ? Translate("StoredText", "The category name cannot begin or end with a blank.")
                   : Translate("StoredText", "The unit name cannot begin or end with a blank.");
    }
    if (!isCategory) {
        return std::nullopt;
    }
    if (name.find(']') != std::string_view::npos || name.front() == '[' || name.front() == '=') {
        return Translate("StoredText",
                         "The category name cannot contain \"]\" nor begin with \"[\" or \"=\", "
                         "because Quantora stores it as a section of its settings file.  You must "
                         "choose a different name for this category.");
    }
    for (const char* reserved :
         {MainSection, IndexTabsSection, CustomCategoriesSection, ToolbarSection, HistorySection}) {
        if (SameName(name, reserved)) {
            return FillIn(Translate("StoredText",
                                    "The name %1 is reserved for Quantora's own settings.  You "
                                    "must choose a different name for this category."),
                          {Quoted(reserved)});
        }
    }
    return std::nullopt;
}

std::optional<long double> ParseFactor(std::string_view text, std::string_view decimalChar) {
    const std::string cut = CutToCharacters(text, MaxFactorCharacters);
    const std::string_view rest = TrimEnds(cut, [](char c) { return c == ' '; });
    // Rewritten in the "C" form that std::from_chars reads, whatever the separator.
    std::string plain;
    std::size_t position = 0;
    if (position < rest.size() && (rest[position] == '-' || rest[position] == '+')) {
        if (rest[position] == '-') {
            plain += '-';
        }
        ++position;
    }
    std::size_t digits = TakeDigits(rest, position, plain);
    if (!decimalChar.empty() && rest.substr(position, decimalChar.size()) == decimalChar) {
        position += decimalChar.size();
        plain += '.';
        digits += TakeDigits(rest, position, plain);
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (position < rest.size() && (rest[position] == 'E' || rest[position] == 'e')) {
        ++position;
        plain += 'e';
        if (position < rest.size() && (rest[position] == '-' || rest[position] == '+')) {
            plain += rest[position++];
        }
        if (TakeDigits(rest, position, plain) == 0) {
            return std::nullopt;
        }
    }
    if (position != rest.size()) {
        return std::nullopt;
    }
    long double value = 0;
    const auto [end, error] =
        platform::ReadLongDouble(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        return TooSmallForFromChars(plain);
    }
    if (error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string ReplaceChars(std::string_view text, std::string_view find,
                         std::string_view replacement) {
    if (find.empty() || CharacterCount(find) != 1) {
        return std::string(text);
    }
    // A whole UTF-8 character never matches inside another one, so a byte search is exact.
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(find); found != std::string_view::npos;
         found = text.find(find, start)) {
        result.append(text.substr(start, found - start));
        result.append(replacement);
        start = found + find.size();
    }
    result.append(text.substr(start));
    return result;
}

}  // namespace quantora
