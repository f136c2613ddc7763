// The expression evaluator of the input field.
#pragma once

#include <optional>
#include <string>

namespace quantora {

class TParser {
  public:
    explicit TParser(std::string decimalChar = ".") : decimalChar_(std::move(decimalChar)) {}

    const std::string& DecimalChar() const { return decimalChar_; }
    void SetDecimalChar(const std::string& decimalChar);

    // The value of `expression`, or nothing when it cannot be evaluated. The last expression and
    // its outcome are remembered, so evaluating the same text again costs nothing.
    std::optional<double> Evaluate(const std::string& expression);

  private:
    std::string decimalChar_;
    std::string lastExpression_;
    std::optional<double> lastValue_;
    bool hasLast_ = false;
};

}  // namespace quantora
