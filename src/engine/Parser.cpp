#include "engine/Parser.h"

#include <cstdlib>

namespace quantora {

void TParser::SetDecimalChar(const std::string& decimalChar) {
    if (decimalChar != decimalChar_) {
        decimalChar_ = decimalChar;
        hasLast_ = false;
    }
}

std::optional<double> TParser::Evaluate(const std::string& expression) {
    if (hasLast_ && expression == lastExpression_) {
        return lastValue_;
    }
    // Placeholder until the full expression language lands: plain numbers only.
    char* end = nullptr;
    const double value = std::strtod(expression.c_str(), &end);
    lastValue_ =
        (!expression.empty() && *end == '\0') ? std::optional<double>(value) : std::nullopt;
    lastExpression_ = expression;
    hasLast_ = true;
    return lastValue_;
}

}  // namespace quantora
