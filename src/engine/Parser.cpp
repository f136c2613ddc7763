// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Parser.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string_view>

#include "engine/ExpressionLexer.h"
#include "registry/Names.h"

namespace quantora {

namespace {

constexpr double kPi = std::numbers::pi;

// Whole-number exponents up to this magnitude are applied by multiplication.
constexpr double kLargestWholeExponent = 2147483647.0;

// The bounds of the 64-bit integers DIV and MOD work in (both exactly representable).
constexpr double kInt64Low = -9223372036854775808.0;
constexpr double kInt64High = 9223372036854775808.0;  // first value past the range

// A finite result is the only acceptable one: infinities are overflows or divisions by zero,
// NaN an invalid operation.
bool Accept(double value, double& out) {
    if (!std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

// splitmix64: small, fast and good enough for RND.
double NextRandom(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;  // [0, 1)
}

std::uint64_t RandomSeed() {
    std::uint64_t seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (...) {
        // The clock alone will do.
    }
    return seed;
}

bool ToInt64(double value, std::int64_t& out) {
    const double whole = std::trunc(value);
    if (!(whole >= kInt64Low && whole < kInt64High)) {
        return false;
    }
    out = static_cast<std::int64_t>(whole);
    return true;
}

// DIV and MOD on the operands truncated to 64-bit integers.
bool IntegerDivide(double left, double right, bool remainder, double& out) {
    std::int64_t a = 0;
    std::int64_t b = 0;
    if (!ToInt64(left, a) || !ToInt64(right, b) || b == 0) {
        return false;
    }
    if (b == -1) {  // the one quotient that leaves the range: -2^63 DIV -1
        out = remainder ? 0.0 : -static_cast<double>(a);
        return true;
    }
    out = static_cast<double>(remainder ? a % b : a / b);
    return true;
}

// x^y. Whole exponents multiply (by squaring, so 2^2147483647 is quick), in extended precision
// like the rest of the conversion; the result must fit a double.
bool RaisePower(double base, double exponent, double& out) {
    if (exponent == 0.0) {
        out = 1.0;
        return true;
    }
    if (base == 0.0 && exponent > 0.0) {
        out = 0.0;
        return true;
    }
    long double result = 1.0L;
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= kLargestWholeExponent) {
        auto count = static_cast<std::uint32_t>(std::fabs(exponent));
        long double factor = base;
        while (count > 0) {
            if (count & 1U) {
                result *= factor;
            }
            count >>= 1U;
            if (count > 0) {
                factor *= factor;
            }
        }
        if (exponent < 0.0) {
            if (result == 0.0L) {
                return false;  // 0 to a negative power: division by zero
            }
            result = 1.0L / result;
        }
    } else {
        if (!(base > 0.0)) {
            return false;  // the logarithm of zero or of a negative base
        }
        result =
            std::exp(static_cast<long double>(exponent) * std::log(static_cast<long double>(base)));
    }
    // Compared before narrowing: a value past the double range must not be converted.
    if (!(std::fabs(result) <= static_cast<long double>(std::numeric_limits<double>::max()))) {
        return false;
    }
    out = static_cast<double>(result);
    return true;
}

// A function of the language. All take the random state so RND fits the same table; a result that
// is not finite (LN(0), SQRT(-1), EXP(1000)) is rejected by the caller.
struct TFunction {
    std::string_view Name;
    int Arguments;
    double (*Compute)(double x, double y, std::uint64_t& random);
};

double PhaseOf(double x) {
    const double a = x / (2.0 / kPi);
    return (a - std::nearbyint(a)) * (2.0 * kPi);  // halves round to even
}

// clang-format off
constexpr TFunction kFunctions[] = {
    {"SIN", 1, [](double x, double, std::uint64_t&) { return std::sin(x); }},
    {"COS", 1, [](double x, double, std::uint64_t&) { return std::cos(x); }},
    {"TAN", 1, [](double x, double, std::uint64_t&) { return std::tan(x); }},
    {"ARCTAN", 1, [](double x, double, std::uint64_t&) { return std::atan(x); }},
    {"SINH", 1, [](double x, double, std::uint64_t&) { return std::sinh(x); }},
    {"COSH", 1, [](double x, double, std::uint64_t&) { return std::cosh(x); }},
    {"EXP", 1, [](double x, double, std::uint64_t&) { return std::exp(x); }},
    {"LN", 1, [](double x, double, std::uint64_t&) { return std::log(x); }},
    {"SQRT", 1, [](double x, double, std::uint64_t&) { return std::sqrt(x); }},
    {"ABS", 1, [](double x, double, std::uint64_t&) { return std::fabs(x); }},
    {"HEAV", 1, [](double x, double, std::uint64_t&) { return x >= 0.0 ? 1.0 : 0.0; }},
    {"SIGN", 1, [](double x, double, std::uint64_t&) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }},
    {"ZERO", 1, [](double x, double, std::uint64_t&) { return x != 0.0 ? 1.0 : 0.0; }},
    {"RND", 1, [](double x, double, std::uint64_t& random) { return std::trunc(x) * NextRandom(random); }},
    {"PH", 1, [](double x, double, std::uint64_t&) { return PhaseOf(x); }},
    {"MAX", 2, [](double x, double y, std::uint64_t&) { return x > y ? x : y; }},
    {"MIN", 2, [](double x, double y, std::uint64_t&) { return x < y ? x : y; }},
};
// clang-format on

const TFunction* FindFunction(std::string_view name) {
    for (const TFunction& function : kFunctions) {
        if (function.Name == name) {
            return &function;
        }
    }
    return nullptr;
}

bool IsVariable(std::string_view name) {
    return name.size() == 1 && std::string_view("ABCDETXY").find(name[0]) != std::string_view::npos;
}

// Recursive descent over the grammar
//   expression := term { ("+" | "-") term }
//   term       := factor { ("*" | "/" | "DIV" | "MOD") factor }
//   factor     := [ "+" | "-" ] power
//   power      := operand [ "^" [ "+" | "-" ] operand ]     (no second "^": a^b^c fails)
//   operand    := number | PI | variable | name "(" expression [ separator expression ] ")"
//               | "(" expression ")"
// Every step returns false on failure and the failure runs straight out.
class TEvaluation {
  public:
    TEvaluation(std::string_view text, std::string_view decimalChar, std::uint64_t& randomState)
        : lexer_(text, decimalChar), randomState_(randomState) {
        Advance();
    }

    bool Run(double& value) { return Expression(value) && token_.Kind == TTokenKind::End; }

  private:
    void Advance() { token_ = lexer_.Next(); }

    bool Expression(double& value) {
        if (!Term(value)) {
            return false;
        }
        while (token_.Kind == TTokenKind::Plus || token_.Kind == TTokenKind::Minus) {
            const bool add = token_.Kind == TTokenKind::Plus;
            Advance();
            double right = 0.0;
            if (!Term(right) || !Accept(add ? value + right : value - right, value)) {
                return false;
            }
        }
        return true;
    }

    bool Term(double& value) {
        if (!Factor(value)) {
            return false;
        }
        for (;;) {
            const TTokenKind kind = token_.Kind;
            const bool isDiv = kind == TTokenKind::Name && token_.Text == "DIV";
            const bool isMod = kind == TTokenKind::Name && token_.Text == "MOD";
            if (kind != TTokenKind::Times && kind != TTokenKind::Divide && !isDiv && !isMod) {
                return true;
            }
            Advance();
            double right = 0.0;
            if (!Factor(right)) {
                return false;
            }
            bool ok = false;
            if (kind == TTokenKind::Times) {
                ok = Accept(value * right, value);
            } else if (kind == TTokenKind::Divide) {
                ok = right != 0.0 && Accept(value / right, value);
            } else {
                ok = IntegerDivide(value, right, isMod, value);
            }
            if (!ok) {
                return false;
            }
        }
    }

    // One optional sign; "--3" fails, "2*-3" and "5--3" do not.
    bool Signed(double& value, bool (TEvaluation::*inner)(double&)) {
        const bool negate = token_.Kind == TTokenKind::Minus;
        if (negate || token_.Kind == TTokenKind::Plus) {
            Advance();
        }
        if (!(this->*inner)(value)) {
            return false;
        }
        if (negate) {
            value = -value;
        }
        return true;
    }

    bool Factor(double& value) { return Signed(value, &TEvaluation::Power); }

    bool Power(double& value) {
        if (!Operand(value)) {
            return false;
        }
        if (token_.Kind != TTokenKind::Power) {
            return true;
        }
        Advance();
        double exponent = 0.0;
        if (!Signed(exponent, &TEvaluation::Operand) || token_.Kind == TTokenKind::Power) {
            return false;
        }
        return RaisePower(value, exponent, value);
    }

    bool Operand(double& value) {
        switch (token_.Kind) {
            case TTokenKind::Number:
                value = token_.Value;
                Advance();
                return std::isfinite(value);
            case TTokenKind::Open:
                return Parenthesised(nullptr, value);
            case TTokenKind::Name: {
                const std::string_view name = token_.Text;
                Advance();
                if (token_.Kind == TTokenKind::Open) {
                    const TFunction* function = FindFunction(name);
                    return function != nullptr && Parenthesised(function, value);
                }
                if (name == "PI") {
                    value = kPi;
                    return true;
                }
                value = 0.0;
                return IsVariable(name);
            }
            default:
                return false;
        }
    }

    // "(" expression ")" or, after a function name, its argument list.
    bool Parenthesised(const TFunction* function, double& value) {
        if (depth_ >= TParser::MaxDepth) {
            return false;
        }
        ++depth_;
        Advance();
        double second = 0.0;
        bool ok = Expression(value);
        if (ok && function != nullptr && function->Arguments == 2) {
            ok = token_.Kind == TTokenKind::Separator;
            Advance();
            ok = ok && Expression(second);
        }
        ok = ok && token_.Kind == TTokenKind::Close;
        Advance();
        --depth_;
        return ok && (function == nullptr ||
                      Accept(function->Compute(value, second, randomState_), value));
    }

    TExpressionLexer lexer_;
    std::uint64_t& randomState_;
    TToken token_;
    int depth_ = 0;
};

}  // namespace

TParser::TParser(std::string decimalChar)
    : decimalChar_(std::move(decimalChar)), randomState_(RandomSeed()) {}

void TParser::SetDecimalChar(const std::string& decimalChar) {
    if (decimalChar != decimalChar_) {
        decimalChar_ = decimalChar;
        hasLast_ = false;
    }
}

std::optional<double> TParser::Evaluate(const std::string& expression) noexcept {
    try {
        if (hasLast_ && expression == lastExpression_) {
            return lastValue_;
        }
        hasLast_ = false;
        const std::uint64_t randomBefore = randomState_;
        const std::optional<double> value = Compute(expression);
        // A value that drew a random number is never given again: RND draws at every evaluation.
        if (randomState_ == randomBefore) {
            lastValue_ = value;
            lastExpression_ = expression;
            hasLast_ = true;
        }
        return value;
    } catch (...) {  // only running out of memory can get here
        hasLast_ = false;
        return std::nullopt;
    }
}

std::optional<double> TParser::Compute(const std::string& expression) {
    const std::string_view trimmed = TrimEnds(expression);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    const std::string text = AsciiUpper(trimmed);
    const std::string decimal = AsciiUpper(decimalChar_);
    double value = 0.0;
    TEvaluation evaluation(text, decimal, randomState_);
    if (!evaluation.Run(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace quantora
