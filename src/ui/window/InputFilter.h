// SPDX-License-Identifier: GPL-3.0-or-later
// Which typed characters the input field admits: the characters of numbers and expressions, or in
// the Numbers category digits and letters. Pasted text is not filtered; a line break ends it.
#pragma once

#include <QString>
#include <QValidator>
#include <string>

namespace quantora {

// Keeps the input field to one line of whole characters. A line break can only come in with
// pasted or dropped text (a spreadsheet cell ends with one): it ends the text that came in, and
// what follows it there is left out, while the text after the cursor stays. The length limit
// counts UTF-16 units, so the cut of a paste at the limit can split a character written with two
// of them (an emoji, say); the orphaned half is dropped, as it would only reach the conversion
// memory as garbage.
class TInputText : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// The text some keys carry that edit rather than type: Backspace, Enter, Tab and, on X11,
// Delete (U+007F). Every typed-character filter lets them through.
[[nodiscard]] bool IsEditingKeyCharacter(char32_t character);

// `compoundMarks`: the characters of the category's compound quantities (5'11", 1:30:00).
[[nodiscard]] bool AcceptInputCharacter(char32_t character, bool numbersCategory,
                                        const QString& decimalChar,
                                        const QString& compoundMarks = {});
// Whether a key's text may be typed: every character of it is admitted.
[[nodiscard]] bool AcceptTypedText(const QString& text, bool numbersCategory,
                                   const QString& decimalChar, const QString& compoundMarks = {});
// Whether a key's text is part of a number or an expression the input admits, not a letter of a
// name (which a unit list's type-ahead takes) nor an editing key.
[[nodiscard]] bool IsNumberText(const QString& text, bool numbersCategory,
                                const QString& decimalChar);

// The result text read back as an input: thousands separators removed, the number written with
// 10 significant digits; empty when the text is no number (an error message, nothing).
[[nodiscard]] std::string InvertedInput(const std::string& result, const std::string& decimalChar,
                                        const std::string& thousandsChar);

}  // namespace quantora
