// SPDX-License-Identifier: GPL-3.0-or-later
// Systems without these signals end the program by closing its window, which saves as usual.
#include "ui/app/ExitSignals.h"

namespace quantora {

TExitSignals::TExitSignals(std::function<void()> end) : end_(std::move(end)) {}

TExitSignals::~TExitSignals() = default;

}  // namespace quantora
