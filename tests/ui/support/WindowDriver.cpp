// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowDriver.h"
#include "support/Named.h"

namespace quantora::test {

TWindowFixture::TWindowFixture() : Window(std::make_unique<Tfrm_Main>(Settings.Files())) {
    Window->activateWindow();
    if (!QTest::qWaitForWindowActive(Window.get())) {
        qWarning("the window did not become active");
    }
    Named<QLineEdit>(*Window, "txt_In")->setFocus();
}

bool SelectUnit(QTreeWidget* list, const QString& caption) {
    const QList<QTreeWidgetItem*> found = list->findItems(caption, Qt::MatchExactly, 0);
    if (found.isEmpty()) {
        return false;
    }
    list->setCurrentItem(found.front());
    return true;
}

QString SelectedUnit(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text(0);
}

QStringList Captions(const QTreeWidget* list) {
    QStringList captions;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        captions.append(list->topLevelItem(row)->text(0));
    }
    return captions;
}

void Convert(Tfrm_Main& window, const char* category, const QString& from, const QString& to,
             const QString& input) {
    window.SelectCategory(category);
    SelectUnit(test::Named<QTreeWidget>(window, "list_In"), from);
    SelectUnit(test::Named<QTreeWidget>(window, "list_Out"), to);
    test::Named<QLineEdit>(window, "txt_In")->setText(input);
}

}  // namespace quantora::test
