// Which typed characters the input field admits: the characters of numbers and expressions, or in
// the Numbers category digits and letters. Pasted text is not filtered.
#pragma once

#include <QString>
#include <string>

namespace quantora {

bool AcceptInputCharacter(char32_t character, bool numbersCategory, const QString& decimalChar);

// The result text read back as an input: thousands separators removed, the number written with
// 10 significant digits; empty when the text is no number (an error message, nothing).
std::string InvertedInput(const std::string& result, const std::string& decimalChar,
                          const std::string& thousandsChar);

}  // namespace quantora
