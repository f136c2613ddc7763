// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the calculator program of the Reference menu.
#pragma once

#include <QString>

namespace quantora {

// The program to start: `configured` when set, otherwise the first known calculator found on
// the search path (empty when there is none).
[[nodiscard]] QString CalculatorProgram(const QString& configured);

// Starts the program as its own process, without a shell. The setting is a program file, or a
// command line of a program and its arguments (blanks separate them; double quotes keep blanks
// inside one). False when it cannot be started.
[[nodiscard]] bool StartCalculator(const QString& configured);

}  // namespace quantora
