// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Regional.h"

#include <optional>
#include <string_view>

#include "registry/Names.h"
#include "system/Platform.h"

namespace quantora {

namespace {

// A decimal character must not read as part of an expression: no digits, letters, blanks or
// operators.
bool IsUsableDecimalChar(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' ||
            (byte < 0x80U && std::string_view("+-*/^();").find(c) != std::string_view::npos) ||
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return false;
        }
    }
    return true;
}

void SetDecimal(TRegionalSettings& settings, const std::optional<std::string>& text) {
    if (text && IsUsableDecimalChar(*text)) {
        settings.DecimalChar = *text;
    }
}

void SetThousands(TRegionalSettings& settings, const std::optional<std::string>& text) {
    if (text) {
        settings.ThousandsChar = *text;
    }
}

void SetMonth(TRegionalSettings& settings, std::size_t month,
              const std::optional<std::string>& text) {
    if (text && !text->empty()) {
        settings.ShortMonthNames[month] = *text;
    }
}

// A locale's text that is no valid UTF-8 after its conversion counts as none.
std::optional<std::string> ValidText(const std::optional<std::string>& text) {
    return text && IsValidUtf8(*text) ? text : std::nullopt;
}

void SetTexts(TRegionalSettings& settings, const platform::TLocaleTexts& texts) {
    SetDecimal(settings, ValidText(texts.DecimalChar));
    SetThousands(settings, ValidText(texts.ThousandsChar));
    for (std::size_t month = 0; month < 12; ++month) {
        SetMonth(settings, month, ValidText(texts.ShortMonthNames[month]));
    }
}

}  // namespace

std::string UsableThousandsChar(const std::string& thousandsChar, const std::string& decimalChar) {
    // Grouping needs a separator that differs from the decimal character.
    if (thousandsChar.empty() || thousandsChar == decimalChar) {
        return decimalChar == "," ? "." : ",";
    }
    return thousandsChar;
}

TRegionalSettings ReadRegionalSettings(TRegionalParts parts) {
    return ReadRegionalSettings(std::string(), parts);
}

TRegionalSettings ReadRegionalSettings(const std::string& localeName, TRegionalParts parts) {
    TRegionalSettings settings;
    try {
        SetTexts(settings, platform::ReadLocaleTexts(localeName, parts == TRegionalParts::All));
    } catch (...) {
        settings = TRegionalSettings();  // out of memory: the defaults will do
    }
    settings.ThousandsChar = UsableThousandsChar(settings.ThousandsChar, settings.DecimalChar);
    return settings;
}

}  // namespace quantora
