// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefinitionValue.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace quantora::testing {
namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

// expression := term (('+' | '-') term)*
// term       := power (('*' | '/') power)*
// power      := unary ('^' ['-'] digits)?
// unary      := '-' unary | '+' unary | number | 'pi' | '(' expression ')'
class TDefinitionReader {
  public:
    explicit TDefinitionReader(std::string_view text) : text_(text) {}

    long double Read() {
        const long double value = Expression();
        SkipSpaces();
        if (at_ != text_.size()) {
            Fail("unexpected text");
        }
        return value;
    }

  private:
    long double Expression() {
        long double value = Term();
        for (;;) {
            if (Take('+')) {
                value += Term();
            } else if (Take('-')) {
                value -= Term();
            } else {
                return value;
            }
        }
    }

    long double Term() {
        long double value = Power();
        for (;;) {
            if (Take('*')) {
                value *= Power();
            } else if (Take('/')) {
                value /= Power();
            } else {
                return value;
            }
        }
    }

    long double Power() {
        const long double base = Unary();
        if (!Take('^')) {
            return base;
        }
        SkipSpaces();
        const bool negative = Take('-');
        const std::size_t start = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            ++at_;
        }
        if (at_ == start) {
            Fail("^ needs a whole exponent");
        }
        const int exponent = std::stoi(std::string(text_.substr(start, at_ - start)));
        long double value = 1;
        for (int k = 0; k < exponent; ++k) {
            value *= base;
        }
        return negative ? 1 / value : value;
    }

    long double Unary() {
        if (Take('-')) {
            return -Unary();
        }
        if (Take('+')) {
            return Unary();
        }
        if (Take('(')) {
            const long double value = Expression();
            if (!Take(')')) {
                Fail("missing )");
            }
            return value;
        }
        SkipSpaces();
        if (text_.substr(at_, 2) == "pi") {
            at_ += 2;
            return Pi;
        }
        return Number();
    }

    long double Number() {
        const std::size_t start = at_;
        auto digits = [&] {
            const std::size_t first = at_;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
                ++at_;
            }
            return at_ > first;
        };
        bool any = digits();
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            any = digits() || any;
        }
        if (!any) {
            Fail("a number is expected");
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
                ++at_;
            }
            if (!digits()) {
                Fail("the exponent has no digits");
            }
        }
        const std::string number(text_.substr(start, at_ - start));
        return std::strtold(number.c_str(), nullptr);
    }

    bool Take(char c) {
        SkipSpaces();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void SkipSpaces() {
        while (at_ < text_.size() && text_[at_] == ' ') {
            ++at_;
        }
    }

    [[noreturn]] void Fail(const char* what) const {
        throw DefinitionError(std::string(what) + " at character " + std::to_string(at_ + 1) +
                              " of '" + std::string(text_) + "'");
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

long double DefinitionValue(std::string_view text) {
    return TDefinitionReader(text).Read();
}

}  // namespace quantora::testing
