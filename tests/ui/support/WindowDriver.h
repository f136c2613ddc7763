// SPDX-License-Identifier: GPL-3.0-or-later
// Small steps the window tests share: opening a window on a temporary settings file, choosing
// units by name and reading the lists.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "support/TestSupport.h"
#include "ui/window/Main.h"

namespace quantora::test {

// A window on its own temporary settings file, active and with the focus in txt_In.
struct TWindowFixture {
    TTempSettings Settings;
    std::unique_ptr<Tfrm_Main> Window;

    TWindowFixture();
    Tfrm_Main& operator*() { return *Window; }
    Tfrm_Main* operator->() { return Window.get(); }
};

// Selects the row whose caption is `caption`; false when there is none.
bool SelectUnit(QTreeWidget* list, const QString& caption);
QString SelectedUnit(const QTreeWidget* list);
QStringList Captions(const QTreeWidget* list);
// Selects the category and types `input`, from unit `from` to unit `to`.
void Convert(Tfrm_Main& window, const char* category, const QString& from, const QString& to,
             const QString& input);

}  // namespace quantora::test
