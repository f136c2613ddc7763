// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Input.h"

#include "engine/Parser.h"

namespace quantora {

bool EvaluateInput(TParser& parser, const std::string& text, long double& value) {
    const std::optional<double> result = parser.Evaluate(text);
    if (!result) {
        return false;
    }
    value = *result;
    return true;
}

std::string CompleteInput(const std::string& text, bool takesLetters,
                          const std::string& decimalChar) {
    if (text.empty() || takesLetters) {
        return text;
    }
    const char last = text.back();
    const bool endsWithDecimal =
        !decimalChar.empty() && text.size() >= decimalChar.size() &&
        text.compare(text.size() - decimalChar.size(), decimalChar.size(), decimalChar) == 0;
    if (last == '+' || last == '-' || last == 'E' || last == '^' || last == 'e' ||
        endsWithDecimal) {
        return text + "0";
    }
    if (last == '*' || last == '/') {
        return text + "1";
    }
    return text;
}

}  // namespace quantora
