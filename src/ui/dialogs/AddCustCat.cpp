// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/AddCustCat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "registry/CustomUnits.h"
#include "registry/Names.h"
#include "settings/SettingsFile.h"
#include "ui/common/DialogSupport.h"
#include "ui/common/Dpi.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/Help.h"

namespace quantora {
// In Rename mode `ownName_` is the category's present name; on OK it is handed to IsNameFree
// together with `names_`, which the constructor takes by value and moves in.
Tfrm_AddCustCat::Tfrm_AddCustCat(TMode mode, std::vector<std::string> names,
                                 const std::string& ownName, QWidget* parent)
    : QDialog(parent), mode_(mode), names_(std::move(names)), ownName_(ownName) {
    setObjectName(QStringLiteral("frm_AddCustCat"));
    setWindowTitle(mode == TMode::Rename ? tr("Rename Custom Category")
                                         : tr("Add Custom Category"));
    lab_Name = MakeLabel(this, "lab_Name", tr("&Name of Category   "));
    txt_Name = MakeNameEdit(this, "txt_Name", lab_Name);
    std::tie(cmd_OK, cmd_Cancel, cmd_Help) = MakeDialogButtons(this);
    // OK starts disabled. The IsOk call at the end of the constructor sets its real state once any
    // rename text is in place.
    cmd_OK->setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lab_Name, 0, 0, 1, 3);
    layout->addWidget(txt_Name, 1, 0, 1, 3);
    layout->setRowStretch(2, 1);
    layout->addWidget(cmd_OK, 3, 0);
    layout->addWidget(cmd_Cancel, 3, 1);
    layout->addWidget(cmd_Help, 3, 2);
    FixDialogSize(this, QSize(305, 117));

    if (mode == TMode::Rename) {
        txt_Name->setText(ToQString(ownName_));
    }
    connect(txt_Name, &QLineEdit::textChanged, this, &Tfrm_AddCustCat::IsOk);
    connect(cmd_OK, &QPushButton::clicked, this, &Tfrm_AddCustCat::cmd_OKClick);
    connect(cmd_Help, &QPushButton::clicked, this, &Tfrm_AddCustCat::cmd_HelpClick);
    // This call is needed because the rename text was set before textChanged was connected;
    // without it OK would stay disabled while showing the present name.
    IsOk();
    txt_Name->setFocus();
}

std::string Tfrm_AddCustCat::CategoryName() const {
    return ToStdString(txt_Name->text());
}

void Tfrm_AddCustCat::IsOk() {
    // OK is enabled only when the name after TrimName is not empty, so a name of only spaces
    // leaves it disabled.
    cmd_OK->setEnabled(!TrimName(ToStdString(txt_Name->text())).empty());
}

void Tfrm_AddCustCat::cmd_OKClick() {
    const std::string name = TrimName(ToStdString(txt_Name->text()));
    // The field is rewritten with the trimmed text, so CategoryName returns the same string that
    // was checked here.
    txt_Name->setText(ToQString(name));
    // Add mode passes an empty string, so only Rename gives IsNameFree the category's present
    // name.
    const std::string own = mode_ == TMode::Rename ? ownName_ : std::string();
    std::optional<std::string> problem;
    // A taken name is reported first, and CheckStorableName runs only when the name is free, so at
    // most one message shows per click.
    if (!IsNameFree(names_, name, own)) {
        problem = ToStdString(
            tr("The category name you have chosen already belongs to another category.  You must "
               "choose a unique name for this category."));
    } else {
        problem = CheckStorableName(name, true);
    }
    // On either problem the dialog stays open with focus back on the name; accept() runs only when
    // both checks pass.
    if (problem) {
        ShowInformation(this, ToQString(*problem));
        txt_Name->setFocus();
        return;
    }
    accept();
}

void Tfrm_AddCustCat::cmd_HelpClick() {
    ShowHelp(this, HelpCustomCategories);
}

}  // namespace quantora
