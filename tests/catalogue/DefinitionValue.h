// SPDX-License-Identifier: GPL-3.0-or-later
// The value of a definition in the table of authorities, computed apart from the program's own
// evaluator: decimal numbers with exponents, + - * /, ^ with a whole exponent, parentheses, pi.
#pragma once

#include <stdexcept>
#include <string_view>

namespace quantora::testing {

class DefinitionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws DefinitionError, saying where, when `text` is not such an expression.
long double DefinitionValue(std::string_view text);

}  // namespace quantora::testing
