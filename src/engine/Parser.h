// SPDX-License-Identifier: GPL-3.0-or-later
// The expression evaluator of the input field.
//
// Language: numbers with the regional decimal character and an optional exponent ("1,5E-3"),
// PI, the variables A B C D E T X Y (always 0), + - * / DIV MOD ^ and the functions SIN COS TAN
// ARCTAN SINH COSH EXP LN SQRT ABS HEAV SIGN ZERO RND PH MAX MIN. Letters may be of either case;
// blanks are allowed only around the expression. Any syntax error, unknown name or arithmetic
// error (division by zero, overflow, invalid operation) makes the evaluation fail; nothing is
// ever thrown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quantora {

class TParser {
  public:
    // Parentheses and function calls nested deeper than this make the evaluation fail.
    static constexpr int MaxDepth = 256;

    explicit TParser(std::string decimalChar = ".");

    const std::string& DecimalChar() const { return decimalChar_; }
    void SetDecimalChar(const std::string& decimalChar);

    // The value of `expression`, or nothing when it cannot be evaluated. The last expression and
    // its outcome are remembered, so evaluating the same text again costs nothing; an expression
    // that drew a random number (RND) is evaluated anew every time.
    [[nodiscard]] std::optional<double> Evaluate(const std::string& expression) noexcept;

  private:
    [[nodiscard]] std::optional<double> Compute(const std::string& expression);

    std::string decimalChar_;
    std::string lastExpression_;
    std::optional<double> lastValue_;
    bool hasLast_ = false;
    std::uint64_t randomState_ = 0;  // for RND
};

}  // namespace quantora
