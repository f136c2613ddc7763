// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/Translate.h"

#include <atomic>
#include <cstddef>

namespace quantora {
namespace {

std::atomic<TTranslateFunction> installed{nullptr};

}  // namespace

void InstallTranslateFunction(TTranslateFunction function) {
    installed.store(function);
}

std::string Translate(const char* context, const char* text) {
    const TTranslateFunction function = installed.load();
    return function != nullptr ? function(context, text) : std::string(text);
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        if (text[i] == '%' && next >= '1' && next <= '9' && number <= values.size()) {
            result.append(values.begin()[number - 1]);
            ++i;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

}  // namespace quantora
