// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/InputFilter.h"

#include <QList>
#include <algorithm>

#include "engine/Format.h"
#include "settings/SettingsFile.h"

namespace quantora {
namespace {

bool IsAsciiLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) ||
           c == QChar(0x2028) || c == QChar(0x2029);
}

// Cuts the text that came in before the cursor at its first line break; a break after the cursor
// (none can be typed) ends the whole text.
void EndAtLineBreak(QString& input, int& position) {
    for (;;) {
        const auto found = std::find_if(input.cbegin(), input.cend(), IsLineBreak);
        if (found == input.cend()) {
            return;
        }
        const qsizetype at = found - input.cbegin();
        const qsizetype end = position > at ? position : input.size();
        input.remove(at, end - at);
        position = static_cast<int>(std::min<qsizetype>(position, at));
    }
}

}  // namespace

QValidator::State TInputText::validate(QString& input, int& position) const {
    EndAtLineBreak(input, position);
    for (qsizetype k = 0; k < input.size();) {
        const bool pair =
            k + 1 < input.size() && input[k].isHighSurrogate() && input[k + 1].isLowSurrogate();
        if (pair) {
            k += 2;
        } else if (input[k].isSurrogate()) {
            input.remove(k, 1);
            if (position > k) {
                --position;
            }
        } else {
            ++k;
        }
    }
    return Acceptable;
}

bool IsEditingKeyCharacter(char32_t character) {
    return character < 32 || character == 0x7F;
}

bool AcceptInputCharacter(char32_t character, bool numbersCategory, const QString& decimalChar,
                          const QString& compoundMarks) {
    if (IsEditingKeyCharacter(character)) {
        return true;
    }
    if (IsDigit(character)) {
        return true;
    }
    if (numbersCategory) {
        return IsAsciiLetter(character);
    }
    switch (character) {
        case U'(':
        case U')':
        case U'*':
        case U'+':
        case U'-':
        case U'/':
        case U'E':
        case U'^':
        case U'e':
            return true;
        default:
            break;
    }
    if (compoundMarks.toUcs4().contains(character)) {
        return true;
    }
    const QList<uint> decimal = decimalChar.toUcs4();
    return decimal.size() == 1 && decimal.front() == character;
}

bool AcceptTypedText(const QString& text, bool numbersCategory, const QString& decimalChar,
                     const QString& compoundMarks) {
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [&](uint character) {
        return AcceptInputCharacter(static_cast<char32_t>(character), numbersCategory, decimalChar,
                                    compoundMarks);
    });
}

bool IsNumberText(const QString& text, bool numbersCategory, const QString& decimalChar) {
    const QList<uint> characters = text.toUcs4();
    return !characters.isEmpty() &&
           std::all_of(characters.begin(), characters.end(), [&](uint character) {
               const auto c = static_cast<char32_t>(character);
               return !IsEditingKeyCharacter(c) && !IsAsciiLetter(c) &&
                      AcceptInputCharacter(c, numbersCategory, decimalChar);
           });
}

std::string InvertedInput(const std::string& result, const std::string& decimalChar,
                          const std::string& thousandsChar) {
    const std::string stripped = ReplaceChars(result, thousandsChar, "");
    const std::optional<long double> value = ParseFactor(stripped, decimalChar);
    return value ? FormatAuto(*value, decimalChar) : std::string();
}

}  // namespace quantora
