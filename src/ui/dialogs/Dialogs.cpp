// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/Dialogs.h"

#include <QApplication>
#include <QStyle>

#include "ui/dialogs/About.h"
#include "ui/dialogs/CustCats.h"
#include "ui/dialogs/CustUnits.h"
#include "ui/dialogs/Locate.h"
#include "ui/dialogs/Setup.h"

namespace quantora {

void ShowCustomCategories(TMainWindowHost& host, QWidget* parent) {
    Tfrm_CustCats dialog(host, parent);
    dialog.exec();
}

void ShowCustomUnits(TMainWindowHost& host, QWidget* parent) {
    auto* custCats = qobject_cast<Tfrm_CustCats*>(parent);
    Tfrm_CustUnits dialog(host, custCats, parent);
    if (custCats != nullptr) {
        // Lower and further right by one caption and frame, so both dialogs stay readable.
        const QStyle* style = custCats->style();
        const int offset = style->pixelMetric(QStyle::PM_TitleBarHeight) +
                           style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        dialog.move(custCats->pos() + QPoint(offset, offset));
    }
    dialog.exec();
}

void ShowPreferences(TSetupHost& host, QWidget* parent) {
    Tfrm_Setup dialog(host, parent);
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
