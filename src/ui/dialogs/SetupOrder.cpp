// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences, Category Order page: moving, sorting and resetting the order of the tabs.
#include "ui/dialogs/Setup.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "registry/CategoryTabs.h"
#include "registry/Registry.h"
#include "ui/common/DialogSupport.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/SetupHost.h"

namespace quantora {

QWidget* Tfrm_Setup::BuildOrderPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_CategoryOrder"));
    lst_Categories =
        MakeListBox(page, "lst_Categories", tr("Category order"),
                    tr("The order of the categories; Up and Down move the selected one"));
    cmd_Up = MakeButton(page, "cmd_Up", tr("&Up"));
    cmd_Down = MakeButton(page, "cmd_Down", tr("&Down"));
    cmd_Sort = MakeButton(page, "cmd_Sort", tr("&Sort"));
    cmd_Reset = MakeButton(page, "cmd_Reset", tr("&Reset"));
    cmd_Up->setEnabled(false);
    cmd_Down->setEnabled(false);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmd_Up, cmd_Down, cmd_Sort, cmd_Reset}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(lst_Categories, 1);
    layout->addLayout(buttons);
    connect(lst_Categories, &QListWidget::itemSelectionChanged, this,
            &Tfrm_Setup::lst_CategoriesClick);
    connect(cmd_Up, &QPushButton::clicked, this, &Tfrm_Setup::cmd_UpClick);
    connect(cmd_Down, &QPushButton::clicked, this, &Tfrm_Setup::cmd_DownClick);
    connect(cmd_Sort, &QPushButton::clicked, this, &Tfrm_Setup::cmd_SortClick);
    connect(cmd_Reset, &QPushButton::clicked, this, &Tfrm_Setup::cmd_ResetClick);
    return page;
}

void Tfrm_Setup::lst_CategoriesClick() {
    const int row = SelectedRow(lst_Categories);
    cmd_Up->setEnabled(row > 0);
    cmd_Down->setEnabled(row >= 0 && row < lst_Categories->count() - 1);
}

void Tfrm_Setup::MoveCategory(int step) {
    const int row = lst_Categories->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= lst_Categories->count()) {
        return;
    }
    {
        const QSignalBlocker blocker(lst_Categories);
        lst_Categories->insertItem(target, lst_Categories->takeItem(row));
        lst_Categories->setCurrentRow(target);
    }
    lst_CategoriesClick();
    orderTouched_ = true;
}

void Tfrm_Setup::cmd_UpClick() {
    MoveCategory(-1);
}

void Tfrm_Setup::cmd_DownClick() {
    MoveCategory(1);
}

void Tfrm_Setup::cmd_SortClick() {
    {
        const QSignalBlocker blocker(lst_Categories);
        QStringList texts;
        for (int row = 0; row < lst_Categories->count(); ++row) {
            texts << lst_Categories->item(row)->text();
        }
        // Sorted once: the list does not stay sorted, later moves are free.
        std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
            return TabTextLess(ToStdString(a), ToStdString(b));
        });
        lst_Categories->clear();
        lst_Categories->addItems(texts);
        lst_Categories->setCurrentRow(-1);
    }
    lst_CategoriesClick();
    orderTouched_ = true;
}

void Tfrm_Setup::cmd_ResetClick() {
    {
        const QSignalBlocker blocker(lst_Categories);
        lst_Categories->clear();
        for (const std::string& name : host_.Categories().Names) {
            lst_Categories->addItem(ToQString(name));
        }
        lst_Categories->setCurrentRow(-1);
    }
    lst_CategoriesClick();
    orderTouched_ = true;
}

void Tfrm_Setup::chk_SortCatsClick() {
    const bool free = !chk_SortCats->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{lst_Categories, cmd_Sort, cmd_Reset}) {
        widget->setEnabled(free);
    }
    lst_CategoriesClick();
    if (!free) {
        orderTouched_ = true;
    }
}

}  // namespace quantora
