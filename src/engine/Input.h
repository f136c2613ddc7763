// SPDX-License-Identifier: GPL-3.0-or-later
// From the text of the input field to a value: completion of a dangling input and evaluation.
#pragma once

#include <string>

namespace quantora {

class TParser;

// Evaluates `text`; false on any failure (the evaluator's own reasons are never shown).
[[nodiscard]] bool EvaluateInput(TParser& parser, const std::string& text, long double& value);

// Completes an input that ends in an operator, an exponent mark or the decimal character, so
// that the user sees a result while typing ("12*" converts as 12). A numeral that takes letters
// (a category with `TakesLetters`) is left alone.
[[nodiscard]] std::string CompleteInput(const std::string& text, bool takesLetters,
                                        const std::string& decimalChar);

}  // namespace quantora
