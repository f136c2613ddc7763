// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the core hands to the window, in the user's language. The core marks each English
// text with a context; the window installs a function that looks the text up in its loaded
// translation. The command line installs none, so its output stays English, byte for byte.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quantora {

// Returns the translation of `text` (UTF-8) in `context`, or `text` itself when it has none.
using TTranslateFunction = std::string (*)(const char* context, const char* text);

// Installs the function every later `Translate` asks; nullptr goes back to the English texts.
void InstallTranslateFunction(TTranslateFunction function);

// The text in the user's language; the English original when no function is installed.
// The translation tools collect every call whose arguments are string literals.
std::string Translate(const char* context, const char* text);

// `text` with %1 to %9 replaced by `values` in order, in one pass, so a value that holds "%2"
// stays as it is. A number with no value, and any other %, stays too.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace quantora
