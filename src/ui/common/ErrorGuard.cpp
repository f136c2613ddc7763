// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/ErrorGuard.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

#include "ui/common/MessageBoxes.h"

namespace quantora {
namespace {

// Rethrows the stored exception only to sort it by type. bad_alloc is caught before std::exception
// because it derives from it, so it gets the translated text instead of its own what().
QString WhatItSays(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("ErrorGuard", "there is not enough memory");
    } catch (const std::exception& caught) {
        return QString::fromUtf8(caught.what());
    } catch (...) {
        return QCoreApplication::translate("ErrorGuard", "an error of unknown kind");
    }
}

}  // namespace

QString CaughtErrorText(const std::exception_ptr& error) {
    return QCoreApplication::translate("ErrorGuard", "Quantora could not finish this: %1")
        .arg(WhatItSays(error));
}

void ReportCaughtException(QWidget* parent) noexcept {
    const std::exception_ptr error = std::current_exception();
    try {
        // Only building or showing the box can throw here. Such a throw is caught below so the
        // noexcept promise holds, and the terminal gets a fixed line instead.
        ShowError(parent != nullptr ? parent : QApplication::activeWindow(),
                  CaughtErrorText(error));
    } catch (...) {
        // No box could be shown (memory ran out again): the terminal hears of it at least.
        std::fputs("Quantora could not finish an action, and could not say why.\n", stderr);
    }
}

}  // namespace quantora
