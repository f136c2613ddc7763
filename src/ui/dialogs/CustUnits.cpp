// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/CustUnits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/Converter.h"
#include "engine/CustomUnitSize.h"
#include "registry/CustomUnits.h"
#include "registry/Names.h"
#include "registry/Registry.h"
#include "ui/common/DialogSupport.h"
#include "ui/common/Dpi.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/AddCustUnit.h"
#include "ui/dialogs/CustUnitsHost.h"
#include "ui/dialogs/Help.h"

namespace quantora {
// A null `unitsChanged` is replaced by a lambda that does nothing, so every call of
// `unitsChanged_` can skip a check.
Tfrm_CustUnits::Tfrm_CustUnits(TCustUnitsHost& host, QWidget* parent,
                               std::function<void()> unitsChanged)
    : QDialog(parent), host_(host), unitsChanged_(unitsChanged ? std::move(unitsChanged) : [] {}) {
    setObjectName(QStringLiteral("frm_CustUnits"));
    setWindowTitle(tr("Custom Units"));
    lab_Name = MakeLabel(this, "lab_Name", tr("Custom &Units   "));
    lab_CatName = MakeLabel(this, "lab_CatName", tr("In This &Category:"));
    cmb_Categories = new QComboBox(this);
    cmb_Categories->setObjectName(QStringLiteral("cmb_Categories"));
    lab_CatName->setBuddy(cmb_Categories);
    lst_CustUnits = MakeListBox(
        this, "lst_CustUnits", tr("Custom units"),
        tr("Your own units of the chosen category; the buttons modify or remove the selected "
           "one"));
    lst_CustUnits->setFont(ToQFont(host_.MainFont()));
    lab_Name->setBuddy(lst_CustUnits);
    lab_Stats = MakeLabel(this, "lab_Stats", QString());
    // A unit's definition can be longer than the list is wide: it goes on below the buttons and
    // onto a second line rather than being cut.
    lab_Stats->setWordWrap(true);
    // Two lines of height are kept even for a one-line text, so a wrapped definition does not make
    // the layout jump.
    lab_Stats->setMinimumHeight(2 * lab_Stats->fontMetrics().lineSpacing());
    lab_Stats->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmd_Add = MakeButton(this, "cmd_Add", tr("&Add..."));
    cmd_Modify = MakeButton(this, "cmd_Modify", tr("&Modify..."));
    cmd_Remove = MakeButton(this, "cmd_Remove", tr("&Remove"));
    cmd_Help = MakeButton(this, "cmd_Help", tr("&Help"));
    cmd_Close = MakeButton(this, "cmd_Close", tr("C&lose"));
    cmd_Close->setDefault(true);
    cmd_Modify->setEnabled(false);
    cmd_Remove->setEnabled(false);

    auto* category = new QHBoxLayout;
    category->addWidget(lab_CatName);
    category->addWidget(cmb_Categories, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmd_Add, cmd_Modify, cmd_Remove}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(cmd_Help);
    buttons->addWidget(cmd_Close);
    auto* layout = new QGridLayout(this);
    layout->addLayout(category, 0, 0);
    layout->addWidget(lab_Name, 1, 0);
    layout->addWidget(lst_CustUnits, 2, 0);
    layout->addLayout(buttons, 0, 1, 3, 1);
    layout->addWidget(lab_Stats, 3, 0, 1, 2);
    FixDialogSize(this, QSize(433, 244));

    // The category box lists the index tabs sorted, with the shown tab chosen.
    const TCategories& categories = host_.Categories();
    std::vector<std::string> texts = categories.Tabs.Texts();
    // The tab texts are ordered by NameLess; stable_sort keeps texts that compare equal in their
    // tab order.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const std::string& a, const std::string& b) { return NameLess(a, b); });
    for (const std::string& text : texts) {
        cmb_Categories->addItem(ToQString(text));
    }
    const int tab = categories.Tabs.TabIndex();
    // The shown tab's text is looked up exactly and case-sensitively in the sorted list. When no
    // tab is shown (-1), the box has no current entry.
    cmb_Categories->setCurrentIndex(
        tab >= 0 ? cmb_Categories->findText(ToQString(categories.Tabs.Text(tab)),
                                            Qt::MatchFixedString | Qt::MatchCaseSensitive)
                 : -1);

    // activated fires only when the user picks an entry, not for setCurrentIndex above, so filling
    // the box does not change the host's category.
    connect(cmb_Categories, &QComboBox::activated, this, &Tfrm_CustUnits::cmb_CategoriesChange);
    connect(lst_CustUnits, &QListWidget::itemSelectionChanged, this,
            &Tfrm_CustUnits::lst_CustUnitsClick);
    OnDoubleClick(lst_CustUnits, [this] { lst_CustUnitsDblClick(); });
    connect(cmd_Add, &QPushButton::clicked, this, &Tfrm_CustUnits::cmd_AddClick);
    connect(cmd_Modify, &QPushButton::clicked, this, &Tfrm_CustUnits::cmd_ModifyClick);
    connect(cmd_Remove, &QPushButton::clicked, this, &Tfrm_CustUnits::cmd_RemoveClick);
    connect(cmd_Help, &QPushButton::clicked, this, &Tfrm_CustUnits::cmd_HelpClick);
    connect(cmd_Close, &QPushButton::clicked, this, &QDialog::reject);
    Refresh();
}

// This follows `categories.Current`, not the category box. Categories are numbered from 1, so 0 or
// any value above Count() gives nullptr.
TUnits* Tfrm_CustUnits::Current() const {
    TCategories& categories = host_.Categories();
    const int current = categories.Current;
    return current >= 1 && current <= categories.Count() ? &categories.Item(current) : nullptr;
}

void Tfrm_CustUnits::Refresh() {
    const TUnits* category = Current();
    // With no current category or a locked one, Add is disabled, the list greyed and a notice
    // shown. The list is not cleared here, which is why cmb_CategoriesChange clears it before
    // calling Refresh.
    if (category == nullptr || category->Locked) {
        cmd_Add->setEnabled(false);
        SetGreyed(lst_CustUnits, true);
        lab_Stats->setText(tr("You cannot add custom units to this category."));
        return;
    }
    cmd_Add->setEnabled(true);
    SetGreyed(lst_CustUnits, false);
    // Signals are blocked while the list is rebuilt, so clearing and inserting do not run
    // lst_CustUnitsClick for each change.
    const QSignalBlocker blocker(lst_CustUnits);
    lst_CustUnits->clear();
    for (int u = 1; u <= category->Count(); ++u) {
        if (category->Unit(u).Custom) {
            InsertSorted(lst_CustUnits, ToQString(category->Unit(u).Name));
        }
    }
    lst_CustUnits->setCurrentRow(-1);
}

void Tfrm_CustUnits::cmb_CategoriesChange() {
    // The host selects the category by the box's text. That changes `categories.Current`, which
    // Current() and Refresh read next.
    host_.SelectCategory(ToStdString(cmb_Categories->currentText()));
    {
        // The list is cleared with signals blocked. lst_CustUnitsClick then disables Modify and
        // Remove and clears the stats, before Refresh fills the list for the new category or
        // reports it locked.
        const QSignalBlocker blocker(lst_CustUnits);
        lst_CustUnits->clear();
    }
    lst_CustUnitsClick();
    Refresh();
}

void Tfrm_CustUnits::lst_CustUnitsClick() {
    const bool selected = !SelectedText(lst_CustUnits).isEmpty();
    cmd_Modify->setEnabled(selected);
    cmd_Remove->setEnabled(selected);
    ShowStats();
}

void Tfrm_CustUnits::ShowStats() {
    const TUnits* category = Current();
    const QString name = SelectedText(lst_CustUnits);
    // The unit is -1 when there is no current category, no selection, or the name is not found.
    const int unit =
        category != nullptr && !name.isEmpty() ? category->FindUnit(ToStdString(name)) : -1;
    if (unit == -1) {
        lab_Stats->clear();
        return;
    }
    // The decimal character comes from the host's result format, the same one given to the Add and
    // Modify dialogs.
    lab_Stats->setText(ToQString(UnitStatsText(*category, unit, host_.ResultFormat().DecimalChar)));
}

void Tfrm_CustUnits::lst_CustUnitsDblClick() {
    if (cmd_Modify->isEnabled()) {
        cmd_ModifyClick();
    } else {
        cmd_AddClick();
    }
}

void Tfrm_CustUnits::cmd_AddClick() {
    TUnits* category = Current();
    if (category == nullptr || category->Locked) {
        return;
    }
    Tfrm_AddCustUnit dialog(Tfrm_AddCustUnit::TMode::Add, *category, host_.Parser(),
                            host_.ResultFormat().DecimalChar, {}, this);
    dialog.setFont(font());
    // In an empty category the first unit can only be a base unit, so the dialog is switched to
    // that mode before exec.
    if (category->Count() == 0) {
        dialog.SetBaseUnitMode();
        ShowInformation(this, tr("You are about to add the first unit for this category.  Please "
                                 "specify a name for this base unit, but not the value."));
    }
    if (dialog.exec() == QDialog::Accepted) {
        try {
            // AddUnit gets the name and the dialog's factor (1 for a base unit), and may throw
            // RegistryError. BasedOn is the reference name after CutToCharacters, which is empty
            // for a base unit.
            const int unit = category->AddUnit(dialog.UnitName(), "", dialog.Factor());
            category->Unit(unit).BasedOn = CutToCharacters(dialog.ReferenceName());
            category->Unit(unit).Custom = true;
            // Signals are blocked so that selecting the new row does not run lst_CustUnitsClick
            // halfway through; it is called once after LoadCategory instead.
            const QSignalBlocker blocker(lst_CustUnits);
            lst_CustUnits->setCurrentRow(
                InsertSorted(lst_CustUnits, ToQString(category->Unit(unit).Name)));
        } catch (const RegistryError& error) {
            ShowError(this, QString::fromStdString(error.what()));
        }
        // LoadCategory and lst_CustUnitsClick also run when AddUnit threw, so the host and the
        // buttons are refreshed either way.
        host_.LoadCategory(category->Index);
        lst_CustUnitsClick();
    }
    // `unitsChanged_` runs after every Add click, even a cancelled one or one stopped by an error.
    unitsChanged_();
}

void Tfrm_CustUnits::cmd_ModifyClick() {
    TUnits* category = Current();
    const int unit =
        category != nullptr ? category->FindUnit(ToStdString(SelectedText(lst_CustUnits))) : -1;
    if (unit == -1) {
        return;
    }
    const std::string oldName = category->Unit(unit).Name;
    const std::string decimalChar = host_.ResultFormat().DecimalChar;
    Tfrm_AddCustUnit dialog(Tfrm_AddCustUnit::TMode::Modify, *category, host_.Parser(), decimalChar,
                            oldName, this);
    dialog.setFont(font());
    // GetUnitRelation gives the reference's row in the unit box and the value as text. Position -1
    // opens the dialog in base-unit mode, with no value or reference shown.
    const TUnitRelation relation = GetUnitRelation(*category, unit, decimalChar);
    if (relation.Position == -1) {
        dialog.SetBaseUnitMode();
    } else {
        dialog.SetSize(relation.Position, relation.Value);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const std::string newName = dialog.UnitName();
    // The unit is renamed first; Factor and BasedOn are then written to the same entry, read back
    // by index.
    category->RenameUnit(unit, newName);
    TUnitEntry& entry = category->Unit(unit);
    entry.Factor = dialog.Factor();
    entry.BasedOn = CutToCharacters(dialog.ReferenceName());
    if (dialog.Mode() != Tfrm_AddCustUnit::TMode::BaseUnit) {
        // RenameBasedOn gets the old name and the name as stored. It is skipped when the dialog
        // ended in base-unit mode.
        RenameBasedOn(*category, unit, oldName, entry.Name);
    }
    RenameSelected(lst_CustUnits, ToQString(entry.Name));
    if (host_.SortUnits()) {
        // ArrangeUnits may reorder the units, so neither `unit` nor `entry` is used after this
        // point.
        category->ArrangeUnits(true);
    }
    lst_CustUnitsClick();
    host_.LoadCategory(category->Index);
}

void Tfrm_CustUnits::cmd_RemoveClick() {
    TUnits* category = Current();
    const int unit =
        category != nullptr ? category->FindUnit(ToStdString(SelectedText(lst_CustUnits))) : -1;
    if (unit == -1 || !AskYesNo(this, tr("Are you sure you want to remove the selected unit?"))) {
        return;
    }
    // The list row is removed first, then the unit at the index found before removal.
    RemoveSelected(lst_CustUnits);
    category->RemoveUnit(unit);
    host_.LoadCategory(category->Index);
    lst_CustUnitsClick();
    // Unlike Add, `unitsChanged_` runs here only after a confirmed removal.
    unitsChanged_();
}

void Tfrm_CustUnits::cmd_HelpClick() {
    ShowHelp(this, HelpCustomUnits);
}

}  // namespace quantora
