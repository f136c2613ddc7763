// SPDX-License-Identifier: GPL-3.0-or-later
// What the window does with an exception that reaches it: the user is told in an error box and
// the session goes on, with the window open and the settings kept for the save at the end.
#pragma once

#include <QString>
#include <exception>
#include <utility>

class QWidget;

namespace quantora {

// The error box's text for `error`: "Quantora could not finish this: " and what it says.
[[nodiscard]] QString CaughtErrorText(const std::exception_ptr& error);

// Shows the exception being handled in an error box over `parent` (over the active window when
// it is null). Called from a catch block; nothing it meets goes further.
void ReportCaughtException(QWidget* parent) noexcept;

// Runs `work`; an exception it throws is reported as above and stops there. True when `work`
// finished.
template <typename TWork>
bool Guarded(QWidget* parent, TWork&& work) noexcept {
    try {
        std::forward<TWork>(work)();
        return true;
    } catch (...) {
        ReportCaughtException(parent);
        return false;
    }
}

}  // namespace quantora
