// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/NumberedKeys.h"

#include <algorithm>
#include <cstdio>

#include "registry/Names.h"

namespace quantora {

std::string Numbered(int number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.3d", number);
    return buffer;
}

std::vector<int> NumberedKeys(const TIniFile& ini, std::string_view section,
                              std::string_view prefix, std::string_view suffix, int count) {
    std::vector<int> numbers;
    for (const std::string& key : ini.Keys(section)) {
        if (key.size() <= prefix.size() + suffix.size() ||
            !SameName(key.substr(0, prefix.size()), prefix) ||
            !SameName(key.substr(key.size() - suffix.size()), suffix)) {
            continue;
        }
        const std::string digits =
            key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const int number = std::stoi(digits);
        if (number >= 1 && number <= count && Numbered(number) == digits) {
            numbers.push_back(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace quantora
