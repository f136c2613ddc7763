#include "ui/InputFilter.h"

#include <QList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quantora {
namespace {

bool IsAsciiLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return;
    }
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

bool AcceptInputCharacter(char32_t character, bool numbersCategory, const QString& decimalChar) {
    if (character < 32) {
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
    const QList<uint> decimal = decimalChar.toUcs4();
    return decimal.size() == 1 && decimal.front() == character;
}

std::string InvertedInput(const std::string& result, const std::string& decimalChar,
                          const std::string& thousandsChar) {
    std::string text = result;
    ReplaceAll(text, thousandsChar, "");
    if (decimalChar != ".") {
        if (text.find('.') != std::string::npos) {
            return {};
        }
        ReplaceAll(text, decimalChar, ".");
    }
    while (!text.empty() && (text.front() == ' ')) {
        text.erase(0, 1);
    }
    while (!text.empty() && (text.back() == ' ')) {
        text.pop_back();
    }
    if (text.empty()) {
        return {};
    }
    // Only plain decimal numbers count: no hexadecimal, infinities or names.
    for (const char c : text) {
        if (!(IsDigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' ||
              c == 'e' || c == 'E')) {
            return {};
        }
    }
    errno = 0;
    char* end = nullptr;
    const long double value = std::strtold(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || errno == ERANGE) {
        return {};
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10Lg", value);
    std::string written = buffer;
    ReplaceAll(written, ".", decimalChar);
    return written;
}

}  // namespace quantora
