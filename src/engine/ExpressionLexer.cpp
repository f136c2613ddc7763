// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ExpressionLexer.h"

#include <charconv>
#include <system_error>

namespace quantora {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

TToken Token(TTokenKind kind, double value = 0.0, std::string_view text = {}) {
    TToken token;
    token.Kind = kind;
    token.Value = value;
    token.Text = text;
    return token;
}

// Decimal exponents beyond this are all the same to the double range.
constexpr long kExponentCap = 1000000000L;

}  // namespace

TExpressionLexer::TExpressionLexer(std::string_view text, std::string_view decimalChar)
    : text_(text), decimal_(decimalChar), commaSeparates_(decimalChar != ",") {}

bool TExpressionLexer::DecimalCharAt(std::size_t pos) const {
    return !decimal_.empty() && text_.substr(pos, decimal_.size()) == decimal_;
}

bool TExpressionLexer::DigitAt(std::size_t pos) const {
    return pos < text_.size() && IsDigit(text_[pos]);
}

// A number starts with a digit, or with the decimal character directly followed by a digit
// (".5").
bool TExpressionLexer::StartsNumber() const {
    return DigitAt(pos_) || (DecimalCharAt(pos_) && DigitAt(pos_ + decimal_.size()));
}

TToken TExpressionLexer::Next() {
    if (pos_ >= text_.size()) {
        return {};
    }
    if (StartsNumber()) {
        return ReadNumber();
    }
    const char c = text_[pos_];
    if (IsLetter(c)) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsLetter(text_[pos_])) {
            ++pos_;
        }
        return Token(TTokenKind::Name, 0.0, text_.substr(start, pos_ - start));
    }
    ++pos_;
    if (c == ',') {
        return Token(commaSeparates_ ? TTokenKind::Separator : TTokenKind::Invalid);
    }
    constexpr std::string_view kSymbols = "+-*/^();";
    constexpr TTokenKind kSymbolKinds[] = {
        TTokenKind::Plus,  TTokenKind::Minus, TTokenKind::Times, TTokenKind::Divide,
        TTokenKind::Power, TTokenKind::Open,  TTokenKind::Close, TTokenKind::Separator};
    const std::size_t symbol = kSymbols.find(c);
    return Token(symbol == std::string_view::npos ? TTokenKind::Invalid : kSymbolKinds[symbol]);
}

// Digits, an optional fraction after the decimal character (at least one digit) and an optional
// exponent: "E", an optional sign and at least one digit. An "E" not followed that way is left
// for the next token, so "2*E" still reads the variable E.
TToken TExpressionLexer::ReadNumber() {
    number_.clear();
    int integerDigits = 0;  // significant digits before the decimal character
    int leadingFractionZeros = 0;
    bool fractionSignificant = false;
    while (DigitAt(pos_)) {
        if (integerDigits > 0 || text_[pos_] != '0') {
            ++integerDigits;
        }
        number_ += text_[pos_++];
    }
    if (number_.empty()) {
        number_ += '0';
    }
    if (DecimalCharAt(pos_) && DigitAt(pos_ + decimal_.size())) {
        pos_ += decimal_.size();
        number_ += '.';
        while (DigitAt(pos_)) {
            if (text_[pos_] != '0') {
                fractionSignificant = true;
            } else if (!fractionSignificant) {
                ++leadingFractionZeros;
            }
            number_ += text_[pos_++];
        }
    }
    long exponent = 0;
    if (pos_ < text_.size() && text_[pos_] == 'E') {
        std::size_t digits = pos_ + 1;
        const bool hasSign =
            digits < text_.size() && (text_[digits] == '+' || text_[digits] == '-');
        const bool negative = hasSign && text_[digits] == '-';
        if (hasSign) {
            ++digits;
        }
        if (DigitAt(digits)) {
            number_ += 'e';
            number_ += negative ? '-' : '+';
            pos_ = digits;
            while (DigitAt(pos_)) {
                const long digit = text_[pos_] - '0';
                if (exponent < kExponentCap) {
                    exponent = exponent * 10 + digit;
                }
                number_ += text_[pos_++];
            }
            if (negative) {
                exponent = -exponent;
            }
        }
    }
    double value = 0.0;
    const char* first = number_.data();
    const char* last = first + number_.size();
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large fails; too small is zero, as the double range cannot hold it.
        const long magnitude = integerDigits > 0 ? integerDigits : -leadingFractionZeros;
        if (magnitude + exponent > 0) {
            return Token(TTokenKind::Invalid);
        }
        value = 0.0;
    } else if (result.ec != std::errc() || result.ptr != last) {
        return Token(TTokenKind::Invalid);
    }
    return Token(TTokenKind::Number, value);
}

}  // namespace quantora
