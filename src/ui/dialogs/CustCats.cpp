// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/CustCats.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "registry/CustomUnits.h"
#include "registry/Registry.h"
#include "ui/common/DialogSupport.h"
#include "ui/common/Dpi.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/AddCustCat.h"
#include "ui/dialogs/CustCatsHost.h"
#include "ui/dialogs/CustUnits.h"
#include "ui/dialogs/Help.h"

namespace quantora {
// `host_` is held by reference and must outlive the dialog. Each change goes through
// `host_.Categories()`, and the host is then asked to refit its Category button or reload the
// category.
Tfrm_CustCats::Tfrm_CustCats(TCustCatsHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frm_CustCats"));
    setWindowTitle(tr("Custom Categories"));
    lab_Name = MakeLabel(this, "lab_Name", tr("Custom &Categories   "));
    lst_CustCats =
        MakeListBox(this, "lst_CustCats", tr("Custom categories"),
                    tr("Your own categories; the buttons rename, remove or edit the selected one"));
    lab_Name->setBuddy(lst_CustCats);
    lab_Stats = MakeLabel(this, "lab_Stats", QString());
    cmd_Add = MakeButton(this, "cmd_Add", tr("&Add..."));
    cmd_Modify = MakeButton(this, "cmd_Modify", tr("Re&name..."));
    cmd_Remove = MakeButton(this, "cmd_Remove", tr("&Remove"));
    cmd_Units = MakeButton(this, "cmd_Units", tr("&Units..."));
    cmd_Help = MakeButton(this, "cmd_Help", tr("&Help"));
    cmd_Close = MakeButton(this, "cmd_Close", tr("C&lose"));
    cmd_Close->setDefault(true);
    // Rename, Remove and Units act on the selected category; nothing is selected at first, so they
    // start disabled.
    for (QPushButton* button : {cmd_Modify, cmd_Remove, cmd_Units}) {
        button->setEnabled(false);
    }
    lst_CustCats->setFont(ToQFont(host_.MainFont()));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmd_Add, cmd_Modify, cmd_Remove, cmd_Units}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(cmd_Help);
    buttons->addWidget(cmd_Close);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lab_Name, 0, 0);
    layout->addWidget(lst_CustCats, 1, 0);
    layout->addWidget(lab_Stats, 2, 0);
    layout->addLayout(buttons, 0, 1, 3, 1);
    FixDialogSize(this, QSize(433, 253));

    const TCategories& categories = host_.Categories();
    // Categories are numbered from 1 to Count(). Only those marked Custom are listed, each placed
    // in sorted order by InsertSorted.
    for (int c = 1; c <= categories.Count(); ++c) {
        if (categories.Item(c).Custom) {
            InsertSorted(lst_CustCats, ToQString(categories.Item(c).Name));
        }
    }
    // No row is selected at first, so the buttons stay disabled until the user picks a category.
    lst_CustCats->setCurrentRow(-1);

    connect(lst_CustCats, &QListWidget::itemSelectionChanged, this,
            &Tfrm_CustCats::lst_CustCatsClick);
    // A click on the entry already selected brings its category back into the main window
    // after the Custom Units dialog showed another one.
    connect(lst_CustCats, &QListWidget::itemClicked, this, &Tfrm_CustCats::lst_CustCatsClick);
    // A double click renames when a category is selected and adds one otherwise.
    OnDoubleClick(lst_CustCats, [this] { lst_CustCatsDblClick(); });
    connect(cmd_Add, &QPushButton::clicked, this, &Tfrm_CustCats::cmd_AddClick);
    connect(cmd_Modify, &QPushButton::clicked, this, &Tfrm_CustCats::cmd_ModifyClick);
    connect(cmd_Remove, &QPushButton::clicked, this, &Tfrm_CustCats::cmd_RemoveClick);
    connect(cmd_Units, &QPushButton::clicked, this, &Tfrm_CustCats::cmd_UnitsClick);
    connect(cmd_Help, &QPushButton::clicked, this, &Tfrm_CustCats::cmd_HelpClick);
    connect(cmd_Close, &QPushButton::clicked, this, &QDialog::reject);
}

// This runs on both a selection change and a click. It passes the selected name, which may be
// empty, to the host's SelectCategory, then enables the three buttons only for a non-empty name.
void Tfrm_CustCats::lst_CustCatsClick() {
    const QString name = SelectedText(lst_CustCats);
    host_.SelectCategory(ToStdString(name));
    const bool selected = !name.isEmpty();
    for (QPushButton* button : {cmd_Modify, cmd_Remove, cmd_Units}) {
        button->setEnabled(selected);
    }
    ShowStats();
}

void Tfrm_CustCats::ShowStats() {
    const QString name = SelectedText(lst_CustCats);
    // The index is -1 when nothing is selected or the name is not found; the stats line is then
    // cleared.
    const int index = name.isEmpty() ? -1 : host_.Categories().FindCategory(ToStdString(name));
    if (index == -1) {
        lab_Stats->clear();
        return;
    }
    lab_Stats->setText(ToQString(CategoryStatsText(host_.Categories().Item(index).Count())));
}

void Tfrm_CustCats::lst_CustCatsDblClick() {
    // The Rename button is enabled exactly when lst_CustCatsClick saw a selected name, so its
    // state decides between renaming and adding.
    if (cmd_Modify->isEnabled()) {
        cmd_ModifyClick();
    } else {
        cmd_AddClick();
    }
}

void Tfrm_CustCats::cmd_AddClick() {
    TCategories& categories = host_.Categories();
    // Every category's name goes to the name check, custom or not, and Add mode has no own name.
    Tfrm_AddCustCat dialog(Tfrm_AddCustCat::TMode::Add, categories.Names, {}, this);
    dialog.setFont(font());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const std::string name = dialog.CategoryName();
    int index = 0;
    // AddCategory may throw RegistryError. The message is then shown and nothing is added to the
    // list.
    try {
        index = categories.AddCategory(name);
    } catch (const RegistryError& error) {
        ShowError(this, QString::fromStdString(error.what()));
        return;
    }
    TUnits& category = categories.Item(index);
    // The new category is marked Custom at once, which is what the constructor uses to decide
    // which categories this list shows.
    category.Custom = true;
    host_.FitCategoryButton();
    // The row that InsertSorted returns is selected. lst_CustCatsClick then selects the category
    // in the host and updates the buttons and the stats line.
    const int row = InsertSorted(lst_CustCats, ToQString(category.Name));
    lst_CustCats->setCurrentRow(row);
    lst_CustCatsClick();
}

void Tfrm_CustCats::cmd_ModifyClick() {
    TCategories& categories = host_.Categories();
    // The category is found by the selected text; -1 means nothing to rename, so the method
    // returns without opening a dialog.
    const int index = categories.FindCategory(ToStdString(SelectedText(lst_CustCats)));
    if (index == -1) {
        return;
    }
    const std::string oldName = categories.Item(index).Name;
    Tfrm_AddCustCat dialog(Tfrm_AddCustCat::TMode::Rename, categories.Names, oldName, this);
    dialog.setFont(font());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The tab keeps its place even while the tabs are kept sorted.
    categories.RenameCategory(index, dialog.CategoryName());
    // The list shows the name read back from Item(index) after the rename, not the text typed in
    // the dialog.
    RenameSelected(lst_CustCats, ToQString(categories.Item(index).Name));
    host_.FitCategoryButton();
    // LoadCategory is given the same index, so the host shows the renamed category.
    host_.LoadCategory(index);
    lst_CustCatsClick();
}

void Tfrm_CustCats::cmd_RemoveClick() {
    TCategories& categories = host_.Categories();
    const int index = categories.FindCategory(ToStdString(SelectedText(lst_CustCats)));
    if (index == -1 ||
        !AskYesNo(this, tr("Are you sure you want to remove the selected category and all of its "
                           "units?"))) {
        return;
    }
    // The list row goes first, then the category at the index found before removal.
    // lst_CustCatsClick afterwards updates the buttons for whatever is selected now.
    RemoveSelected(lst_CustCats);
    categories.RemoveCategory(index);
    host_.FitCategoryButton();
    lst_CustCatsClick();
}

void Tfrm_CustCats::cmd_UnitsClick() {
    // ShowStats is passed as the callback, so the unit count shown here follows the units that
    // Custom Units adds or removes.
    Tfrm_CustUnits dialog(host_, this, [this] { ShowStats(); });
    // Lower and further right by one caption and frame, so both dialogs stay readable.
    const int offset = style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                       style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // For example, a 24-pixel title bar and a 2-pixel frame place the new dialog 26 pixels right
    // of and below this one.
    dialog.move(pos() + QPoint(offset, offset));
    dialog.exec();
}

void Tfrm_CustCats::cmd_HelpClick() {
    ShowHelp(this, HelpCustomCategories);
}

}  // namespace quantora
