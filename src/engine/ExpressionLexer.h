// SPDX-License-Identifier: GPL-3.0-or-later
// Splits an expression of the input field into tokens: numbers written with the regional decimal
// character, names, operators, parentheses and the argument separator.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quantora {

enum class TTokenKind {
    End,
    Number,
    Name,
    Plus,
    Minus,
    Times,
    Divide,
    Power,
    Open,
    Close,
    Separator,
    Invalid,  // a character the language does not know, or a number outside the double range
};

struct TToken {
    TTokenKind Kind = TTokenKind::End;
    double Value = 0.0;     // of a Number
    std::string_view Text;  // of a Name: a run of letters A to Z
};

// Reads an upper-cased expression without surrounding blanks. The decimal character may be
// several bytes long (UTF-8). Function arguments are separated by ";", and also by "," unless ","
// is the decimal character ("MAX(1,2)" reads 1,2 as one number there).
class TExpressionLexer {
  public:
    TExpressionLexer(std::string_view text, std::string_view decimalChar);

    TToken Next();

  private:
    bool DecimalCharAt(std::size_t pos) const;
    bool DigitAt(std::size_t pos) const;
    bool StartsNumber() const;
    TToken ReadNumber();

    std::string_view text_;
    std::string_view decimal_;
    bool commaSeparates_;
    std::size_t pos_ = 0;
    std::string number_;  // the number in the form std::from_chars reads, reused between numbers
};

}  // namespace quantora
