// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/Names.h"

#include <algorithm>
#include <cstdint>

#include "registry/Collation.h"

namespace quantora {
namespace {

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

bool IsAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsAsciiLetter(char c) {
    return IsAsciiLower(c) || IsAsciiUpper(c);
}

char AsciiUpperChar(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string CutToCharacters(std::string_view text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(static_cast<unsigned char>(text[i])) && i > 0) {
            continue;
        }
        if (characters == maxCharacters) {
            return std::string(text.substr(0, i));
        }
        ++characters;
    }
    return std::string(text);
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07u;
        } else {
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuationByte(byte)) {
                return false;
            }
            codePoint = (codePoint << 6) | (byte & 0x3Fu);
        }
        const bool overlong =
            (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        if (overlong || surrogate || codePoint > 0x10FFFF) {
            return false;
        }
        i += length;
    }
    return true;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || !IsContinuationByte(static_cast<unsigned char>(text[i]))) {
            ++characters;
        }
    }
    return characters;
}

std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), AsciiUpperChar);
    return upper;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiUpperChar(x) == AsciiUpperChar(y);
           });
}

std::size_t NameHash(std::string_view name) {
    // FNV-1a over the folded bytes.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(AsciiUpperChar(c))) * 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}

bool NameLess(std::string_view a, std::string_view b) {
    return NameCollation().Less(a, b);
}

std::vector<std::string> NameSortKeys(const std::vector<std::string>& names) {
    return NameCollation().Keys(names);
}

std::optional<std::vector<std::string>> NameCodeOrderKeys(const std::vector<std::string>& names) {
    return NameCollation().CodeOrderKeys(names);
}

bool IsSpaceOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view TrimEnds(std::string_view text, bool (*isBlank)(char)) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace quantora
