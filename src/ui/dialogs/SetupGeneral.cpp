// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences, General page: display and sorting switches and the calculator program.
#include "ui/dialogs/Setup.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/app/DesktopPlatform.h"
#include "ui/common/DialogSupport.h"
#include "ui/common/Dpi.h"

namespace quantora {

// The General page holds the seven switch check boxes, which Switches ties to their config fields,
// and the calculator choice between the default program and another program's path.
// opt_CalcOtherClick keeps the path field and Browse greyed unless Other is chosen. Browse opens a
// file dialog and hands the chosen path to SetCalcProgram, which the class also exposes to callers
// outside the dialog and which lower-cases the path only where file names ignore case.
QWidget* Tfrm_Setup::BuildGeneralPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_General"));
    chk_ShowTB = MakeCheck(page, "chk_ShowTB", tr("Show &Toolbar"));
    chk_CatSelect = MakeCheck(page, "chk_CatSelect", tr("Show &Category Selection Index Tabs"));
    chk_AllResults = MakeCheck(page, "chk_AllResults", tr("Show All &Results"));
    chk_SortUnits = MakeCheck(page, "chk_SortUnits", tr("Sort &Units Alphabetically"));
    chk_SortCats = MakeCheck(page, "chk_SortCats", tr("Sort C&ategories Alphabetically"));
    chk_KeepHistory = MakeCheck(page, "chk_KeepHistory", tr("Keep a Conversion Histor&y"));
    chk_InchFractions =
        MakeCheck(page, "chk_InchFractions", tr("Inches as Fractio&ns of Feet and Inches"));
    opt_CalcDefault = MakeOption(page, "opt_CalcDefault", tr("&Default Windows Calculator"));
    // Checked at build time so one calculator option is on before the constructor reads
    // CalcProgram.
    opt_CalcDefault->setChecked(true);
    opt_CalcOther = MakeOption(page, "opt_CalcOther", tr("&Other Program:"));
    txt_CalcOther = new QLineEdit(page);
    txt_CalcOther->setObjectName(QStringLiteral("txt_CalcOther"));
    txt_CalcOther->setAccessibleName(tr("Other calculator program"));
    txt_CalcOther->setAccessibleDescription(
        tr("The command that starts the calculator of your choice"));
    // The button shows only an ellipsis, so the accessible name and description give its words.
    cmd_Browse = MakeButton(page, "cmd_Browse", QStringLiteral("..."));
    cmd_Browse->setAccessibleName(tr("Browse"));
    cmd_Browse->setAccessibleDescription(tr("Chooses the calculator program's file"));
    cmd_Browse->setMaximumWidth(ScaledPixels(page, 32));

    auto* layout = new QGridLayout(page);
    layout->addWidget(MakeHeading(page, "lab_Display", tr("Display   ")), 0, 0, 1, 3);
    layout->addWidget(chk_ShowTB, 1, 1, 1, 2);
    layout->addWidget(chk_CatSelect, 2, 1, 1, 2);
    layout->addWidget(chk_AllResults, 3, 1, 1, 2);
    layout->addWidget(MakeHeading(page, "lab_Sorting", tr("Sorting   ")), 4, 0, 1, 3);
    layout->addWidget(chk_SortUnits, 5, 1, 1, 2);
    layout->addWidget(chk_SortCats, 6, 1, 1, 2);
    layout->addWidget(MakeHeading(page, "lab_Conversions", tr("Conversions   ")), 7, 0, 1, 3);
    layout->addWidget(chk_KeepHistory, 8, 1, 1, 2);
    layout->addWidget(chk_InchFractions, 9, 1, 1, 2);
    layout->addWidget(MakeHeading(page, "lab_Calc", tr("Calculator Program   ")), 10, 0, 1, 3);
    layout->addWidget(opt_CalcDefault, 11, 1, 1, 2);
    layout->addWidget(opt_CalcOther, 12, 1, 1, 2);
    layout->addWidget(txt_CalcOther, 13, 1);
    layout->addWidget(cmd_Browse, 13, 2);
    // Column 0 is a narrow indent under the headings, which span all three columns.
    layout->setColumnMinimumWidth(0, 12);
    layout->setRowStretch(14, 1);

    connect(chk_SortCats, &QCheckBox::clicked, this, &Tfrm_Setup::chk_SortCatsClick);
    // Connected to toggled, which fires on any change to the default option's checked state, set
    // by code as well as by a click, so the greying always follows the choice.
    connect(opt_CalcDefault, &QRadioButton::toggled, this, &Tfrm_Setup::opt_CalcOtherClick);
    connect(cmd_Browse, &QPushButton::clicked, this, &Tfrm_Setup::cmd_BrowseClick);
    return page;
}

void Tfrm_Setup::opt_CalcOtherClick() {
    const bool other = opt_CalcOther->isChecked();
    SetGreyed(txt_CalcOther, !other);
    cmd_Browse->setEnabled(other);
}

void Tfrm_Setup::cmd_BrowseClick() {
    // Where programs carry an extension the filter offers *.exe first; elsewhere it offers all
    // files.
    const QString filter = desktop::ProgramsHaveExtension()
                               ? tr("All Program Files (*.exe);;All Files (*.*)")
                               : tr("All Files (*)");
    // The dialog opens at the current text; on Cancel it returns an empty path and the field is
    // left as it was.
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Calculator Program"),
                                                      txt_CalcOther->text(), filter);
    if (!path.isEmpty()) {
        // Goes through SetCalcProgram, the same path a program picked from outside this dialog
        // takes.
        SetCalcProgram(path);
    }
}

void Tfrm_Setup::SetCalcProgram(const QString& path) {
    // Lower case only where file names ignore case; elsewhere it would name another file.
    txt_CalcOther->setText(desktop::FileNamesIgnoreCase() ? path.toLower() : path);
}

}  // namespace quantora
