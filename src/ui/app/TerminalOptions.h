// SPDX-License-Identifier: GPL-3.0-or-later
// `quantora --help` and `quantora --version`: answered on the terminal, before the program
// opens a display, looks for a running copy or reads its settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quantora {

// The text to print for the program's arguments (without the program's name), or nothing when
// they ask for the window.
[[nodiscard]] std::optional<std::string> TerminalAnswer(const std::vector<std::string>& arguments);

}  // namespace quantora
