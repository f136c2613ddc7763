// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/AddCustUnit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <optional>

#include "engine/CustomUnitSize.h"
#include "registry/CustomUnits.h"
#include "registry/Names.h"
#include "registry/Registry.h"
#include "settings/SettingsFile.h"
#include "ui/common/DialogSupport.h"
#include "ui/common/Dpi.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/Help.h"
#include "ui/window/InputFilter.h"

namespace quantora {
// `category_` and `parser_` are held by reference, so both must outlive the dialog. The category
// supplies the unit box's entries and the names that CheckCustomUnit checks on OK.
Tfrm_AddCustUnit::Tfrm_AddCustUnit(TMode mode, const TUnits& category, TParser& parser,
                                   const std::string& decimalChar, const std::string& ownName,
                                   QWidget* parent)
    : QDialog(parent),
      mode_(mode),
      category_(category),
      parser_(parser),
      decimalChar_(decimalChar),
      ownName_(ownName) {
    setObjectName(QStringLiteral("frm_AddCustUnit"));
    setWindowTitle(mode == TMode::Modify ? tr("Modify Custom Unit") : tr("Add Custom Unit"));
    lab_Name = MakeLabel(this, "lab_Name", tr("&Name of Unit   "));
    txt_Name = MakeNameEdit(this, "txt_Name", lab_Name);
    lab_Value = MakeLabel(this, "lab_Value", tr("&One of These Units is Equal To   "));
    txt_Val = new QLineEdit(this);
    txt_Val->setObjectName(QStringLiteral("txt_Val"));
    // Each key press in the value field goes through eventFilter before the field sees it.
    txt_Val->installEventFilter(this);
    lab_Value->setBuddy(txt_Val);
    cmb_Unit = new QComboBox(this);
    cmb_Unit->setObjectName(QStringLiteral("cmb_Unit"));
    cmb_Unit->setAccessibleName(tr("Unit of the value"));
    cmb_Unit->setAccessibleDescription(
        tr("One of the new units equals the value typed, in this unit"));
    for (const std::string& name : category.UnitNames) {
        cmb_Unit->addItem(ToQString(name));
    }
    // An empty category leaves no entry chosen (-1), which keeps IsOk from enabling OK outside
    // base-unit mode.
    cmb_Unit->setCurrentIndex(cmb_Unit->count() > 0 ? 0 : -1);
    // The box is as wide as the layout gives it, not as the longest unit name (the dialog would
    // grow with it); its list opens wide enough for every name.
    cmb_Unit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmb_Unit->setMinimumContentsLength(12);
    // The open list is given the width of its widest entry plus a vertical scroll bar, so names
    // are not cut even though the closed box stays narrow.
    cmb_Unit->view()->setMinimumWidth(cmb_Unit->view()->sizeHintForColumn(0) +
                                      cmb_Unit->view()->verticalScrollBar()->sizeHint().width());
    std::tie(cmd_OK, cmd_Cancel, cmd_Help) = MakeDialogButtons(this);
    cmd_OK->setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lab_Name, 0, 0, 1, 3);
    layout->addWidget(txt_Name, 1, 0, 1, 3);
    layout->addWidget(lab_Value, 2, 0, 1, 3);
    layout->addWidget(txt_Val, 3, 0);
    layout->addWidget(cmb_Unit, 3, 1, 1, 2);
    layout->setRowStretch(4, 1);
    layout->addWidget(cmd_OK, 5, 0);
    layout->addWidget(cmd_Cancel, 5, 1);
    layout->addWidget(cmd_Help, 5, 2);
    // The three buttons share the width alike.
    for (int column = 0; column < 3; ++column) {
        layout->setColumnStretch(column, 1);
    }
    FixDialogSize(this, QSize(329, 173));

    // `ownName` is empty in Add mode, so the name field starts blank then.
    txt_Name->setText(ToQString(ownName));
    connect(txt_Name, &QLineEdit::textChanged, this, &Tfrm_AddCustUnit::IsOk);
    connect(txt_Val, &QLineEdit::textChanged, this, &Tfrm_AddCustUnit::IsOk);
    connect(cmb_Unit, &QComboBox::currentIndexChanged, this, &Tfrm_AddCustUnit::IsOk);
    connect(cmd_OK, &QPushButton::clicked, this, &Tfrm_AddCustUnit::cmd_OKClick);
    connect(cmd_Help, &QPushButton::clicked, this, &Tfrm_AddCustUnit::cmd_HelpClick);
    // This call is needed because the name was set before textChanged was connected.
    IsOk();
    txt_Name->setFocus();
}

// Call this after construction and before exec. It greys the value and unit boxes and puts a
// placeholder in the value field; from then on IsOk asks only for a name, and ReferenceName
// returns an empty string.
void Tfrm_AddCustUnit::SetBaseUnitMode() {
    mode_ = TMode::BaseUnit;
    SetGreyed(cmb_Unit, true);
    SetGreyed(txt_Val, true);
    txt_Val->setText(tr("(Base Unit)"));
    IsOk();
}

// `referenceRow` is a row of `cmb_Unit`, which lists `category.UnitNames` in their stored order.
// The value text is shown as given and is checked only when OK is clicked.
void Tfrm_AddCustUnit::SetSize(int referenceRow, const std::string& value) {
    cmb_Unit->setCurrentIndex(referenceRow);
    txt_Val->setText(ToQString(value));
    IsOk();
}

std::string Tfrm_AddCustUnit::UnitName() const {
    return ToStdString(txt_Name->text());
}

std::string Tfrm_AddCustUnit::ReferenceName() const {
    // The result is empty in base-unit mode, so the caller stores an empty BasedOn for a base
    // unit.
    return mode_ == TMode::BaseUnit ? std::string() : ToStdString(cmb_Unit->currentText());
}

void Tfrm_AddCustUnit::IsOk() {
    const bool named = !TrimName(ToStdString(txt_Name->text())).empty();
    // Base-unit mode needs only a non-blank name; the other modes also need some value text and a
    // chosen unit. For example, name "span", value "" and unit row 0 leave OK disabled.
    cmd_OK->setEnabled(mode_ == TMode::BaseUnit
                           ? named
                           : named && !txt_Val->text().isEmpty() && cmb_Unit->currentIndex() >= 0);
}

bool Tfrm_AddCustUnit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txt_Val && event->type() == QEvent::KeyPress) {
        // The value is a number or an expression, as in the main window's input.
        if (!AcceptTypedText(static_cast<QKeyEvent*>(event)->text(), false,
                             ToQString(decimalChar_))) {
            // Returning true swallows the key, so it never reaches the field. Other events, and
            // every event of other widgets, go to QDialog's filter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tfrm_AddCustUnit::cmd_OKClick() {
    const std::string name = TrimName(ToStdString(txt_Name->text()));
    // The field is rewritten with the trimmed text, so UnitName returns the name that was checked.
    txt_Name->setText(ToQString(name));
    const auto refuse = [this](const std::string& message, QWidget* focus) {
        ShowInformation(this, ToQString(message));
        focus->setFocus();
    };
    if (mode_ == TMode::BaseUnit) {
        // A base unit needs only the storable-name check. Its factor is fixed at 1, and no value
        // or reference is read.
        if (const auto problem = CheckStorableName(name, false)) {
            refuse(*problem, txt_Name);
            return;
        }
        factor_ = 1;
        accept();
        return;
    }
    // `own` is the unit's old name only when modifying; adding passes an empty string.
    const std::string own = mode_ == TMode::Modify ? ownName_ : std::string();
    const std::string reference = ReferenceName();
    TUnitCheck check = CheckCustomUnit(category_.UnitNames, name, own, reference, parser_,
                                       ToStdString(txt_Val->text()));
    std::optional<long double> factor;
    if (check == TUnitCheck::Ok) {
        // Units are numbered from 1, so a position below 1 means the reference was not found. The
        // factor then stays empty and Ok turns into InvalidValue.
        const int position = category_.FindUnit(reference);
        // The value text is read again with ReadUnitValue after CheckCustomUnit has accepted it,
        // and its Value is combined with the reference unit's stored Factor.
        const TUnitValue value = ReadUnitValue(parser_, ToStdString(txt_Val->text()));
        factor = position >= 1 ? CustomFactor(category_.Unit(position).Factor, value.Value)
                               : std::nullopt;
        // A size so far out that its factor cannot be stored is no valid value either.
        check = factor ? TUnitCheck::Ok : TUnitCheck::InvalidValue;
    }
    // Each failure returns with focus on the field to correct: the name for a taken name, the unit
    // box for a unit based on itself, and the value for an invalid or zero value.
    switch (check) {
        case TUnitCheck::NameTaken:
            refuse(UnitCheckMessage(check), txt_Name);
            return;
        case TUnitCheck::BasedOnItself:
            refuse(UnitCheckMessage(check), cmb_Unit);
            return;
        case TUnitCheck::InvalidValue:
        case TUnitCheck::ZeroValue:
            refuse(UnitCheckMessage(check), txt_Val);
            return;
        case TUnitCheck::Ok:
            break;
    }
    // The storable-name check runs only after all unit checks have passed, so their messages come
    // first.
    if (const auto problem = CheckStorableName(name, false)) {
        refuse(*problem, txt_Name);
        return;
    }
    // `factor` is set here, because Ok reaches this line only when CustomFactor gave a value.
    // `factor_` is what Factor() returns to the caller.
    factor_ = *factor;
    accept();
}

void Tfrm_AddCustUnit::cmd_HelpClick() {
    ShowHelp(this, HelpCustomUnits);
}

}  // namespace quantora
