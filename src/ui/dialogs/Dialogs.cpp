// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/Dialogs.h"

#include "ui/dialogs/About.h"
#include "ui/dialogs/CustCats.h"
#include "ui/dialogs/CustUnits.h"
#include "ui/dialogs/Locate.h"
#include "ui/dialogs/Setup.h"

namespace quantora {

// The dialog lives on the stack only while exec() runs its own event loop until the user closes
// it; nothing is read back from it afterwards.
void ShowCustomCategories(TCustCatsHost& host, QWidget* parent) {
    Tfrm_CustCats dialog(host, parent);
    dialog.exec();
}

void ShowCustomUnits(TCustUnitsHost& host, QWidget* parent) {
    Tfrm_CustUnits dialog(host, parent);
    dialog.exec();
}

void ShowPreferences(TSetupHost& host, QWidget* parent) {
    Tfrm_Setup dialog(host, parent);
    // Apply runs only when the dialog was accepted; a cancelled or closed dialog is destroyed
    // without it.
    if (dialog.exec() == QDialog::Accepted) {
        dialog.Apply();
    }
}

void ShowLocate(TLocateHost& host, QWidget* parent, TLocateMode mode) {
    Tfrm_Locate dialog(host, mode, parent);
    if (dialog.exec() == QDialog::Accepted) {
        dialog.Apply();
    }
}

void ShowAbout(QWidget* parent, const QString& settingsFilePath) {
    Tfrm_About dialog(settingsFilePath, parent);
    dialog.exec();
}

}  // namespace quantora
