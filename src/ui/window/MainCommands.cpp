// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that act on the window itself: clipboard, invert, clearing, toggles, calculator,
// help.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QTreeWidget>

#include "ui/common/MessageBoxes.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/Help.h"
#include "ui/window/Calculator.h"
#include "ui/window/InputFilter.h"
#include "ui/window/Main.h"
#include "ui/window/PressureSelector.h"

namespace quantora {

// Sets which Edit commands are enabled, based on the edit that has the focus, the clipboard and
// the unit selections. If Action gives no EditCut, it returns before touching any action, so none
// of the others are changed either.
void Tfrm_Main::UpdateEditCommands() {
    if (Action(TCommandId::EditCut) == nullptr) {
        return;
    }
    // When editFocused_ is false, no edit counts as focused, even if focusedEdit_ still holds one.
    QLineEdit* edit = editFocused_ ? focusedEdit_.data() : nullptr;
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    const bool clipboardText = offered != nullptr && offered->hasText();
    // Cut needs a selection in a writable edit. Copy needs only an edit, because mnu_EditCopyClick
    // copies the whole text when nothing is selected.
    Action(TCommandId::EditCut)
        ->setEnabled(edit != nullptr && edit->hasSelectedText() && !edit->isReadOnly());
    Action(TCommandId::EditCopy)->setEnabled(edit != nullptr);
    Action(TCommandId::EditPaste)
        ->setEnabled(edit != nullptr && clipboardText && !edit->isReadOnly());
    // Same guard as the one mnu_EditCopyConvClick checks before it copies anything.
    Action(TCommandId::EditCopyConv)
        ->setEnabled(!txt_In->text().isEmpty() && SelectedRow(list_In) >= 0 &&
                     SelectedRow(list_Out) >= 0);
    // Categories without a source unit hide list_In, so they need no source row for Copy Table.
    Action(TCommandId::EditCopyTable)
        ->setEnabled(
            !txt_In->text().isEmpty() &&
            (SelectedRow(list_In) >= 0 || !categories_.Traits(categories_.Current).HasSourceUnit));
}

// Passing nullptr marks no edit as focused; the focus events call this on the way in and out.
void Tfrm_Main::SetEditFocus(QLineEdit* edit) {
    editFocused_ = edit != nullptr;
    focusedEdit_ = edit;
    UpdateEditCommands();
}

// Focus on a unit list makes the Edit commands act on the edit above it. Focus on any other
// control leaves the current target unchanged.
void Tfrm_Main::FocusEntered(QObject* control) {
    if (control == txt_In || control == list_In) {
        SetEditFocus(txt_In);
    } else if (control == txt_Out || control == list_Out) {
        SetEditFocus(txt_Out);
    }
}

// del() removes the selected text once it is on the clipboard, and the commands are then refreshed
// for the now empty selection.
void Tfrm_Main::mnu_EditCutClick() {
    QLineEdit* edit = focusedEdit_.data();
    if (edit != nullptr && edit->hasSelectedText()) {
        QGuiApplication::clipboard()->setText(edit->selectedText());
        edit->del();
        UpdateEditCommands();
    }
}

// With no selection the whole text is copied, so the read-only result can be copied without first
// selecting it.
void Tfrm_Main::mnu_EditCopyClick() {
    QLineEdit* edit = focusedEdit_.data();
    if (edit != nullptr) {
        QGuiApplication::clipboard()->setText(edit->hasSelectedText() ? edit->selectedText()
                                                                      : edit->text());
        UpdateEditCommands();
    }
}

// QLineEdit::insert replaces any selected text with the pasted text, at the cursor.
void Tfrm_Main::mnu_EditPasteClick() {
    QLineEdit* edit = focusedEdit_.data();
    if (edit != nullptr && !edit->isReadOnly()) {
        edit->insert(QGuiApplication::clipboard()->text());
        UpdateEditCommands();
    }
}

// Builds one line from the input, captions and result: input 5, units A and B, result 2 gives "5 A
// = 2 B". Without a source unit it gives "5 = 2".
void Tfrm_Main::mnu_EditCopyConvClick() {
    if (txt_In->text().isEmpty() || SelectedRow(list_In) < 0 || SelectedRow(list_Out) < 0) {
        return;
    }
    QString line;
    if (!categories_.Traits(categories_.Current).HasSourceUnit) {
        line = txt_In->text() + " = " + txt_Out->text();
    } else {
        line = txt_In->text() + " " + SelectedCaption(list_In) + " = " + txt_Out->text() + " " +
               SelectedCaption(list_Out);
    }
    QGuiApplication::clipboard()->setText(line);
}

// Makes the shown result the new input, then swaps the pressure types and the two unit rows so the
// conversion runs the other way.
void Tfrm_Main::mnu_InvertConversionClick() {
    const int current = categories_.Current;
    const TCategoryTraits traits = categories_.Traits(current);
    if (!traits.CanInvert) {
        ShowInformation(this, tr("You cannot invert conversions in this category."));
        return;
    }
    // Categories that take letters get the result text unchanged; numbers are rewritten by
    // InvertedInput using the decimal and thousands characters.
    if (traits.TakesLetters) {
        txt_In->setText(txt_Out->text());
    } else {
        txt_In->setText(ToQString(InvertedInput(ToStdString(txt_Out->text()), format_.DecimalChar,
                                                format_.ThousandsChar)));
    }
    if (traits.HasPressureTypes) {
        const int in = cmb_PressureIn->currentIndex();
        cmb_PressureIn->setCurrentIndex(cmb_PressureOut->currentIndex());
        cmb_PressureOut->setCurrentIndex(in);
    }
    // The unit rows are swapped only when both lists have a selection.
    const int from = SelectedRow(list_In);
    const int to = SelectedRow(list_Out);
    if (from >= 0 && to >= 0) {
        SelectRow(list_In, to);
        SelectRow(list_Out, from);
        list_In->scrollToItem(list_In->currentItem());
        list_Out->scrollToItem(list_Out->currentItem());
    }
}

// Only the input is cleared; the units and the category stay as they are.
void Tfrm_Main::mnu_ClearTextClick() {
    txt_In->clear();
    txt_In->setFocus();
}

void Tfrm_Main::mnu_ResetTextClick() {
    // The selectors first: each change converts and stores the shown category's state, which
    // the clearing must come after.
    SelectPressureType(*cmb_PressureIn, TPressureType::Absolute);
    SelectPressureType(*cmb_PressureOut, TPressureType::Absolute);
    // Clears the stored memory, goes to the first tab and selects the first row of each list.
    // MainChange then converts and stores this fresh state.
    categories_.ClearMemory();
    categories_.Tabs.SetTabIndex(0);
    SelectRow(list_In, 0);
    SelectRow(list_Out, 0);
    txt_In->clear();
    MainChange();
    txt_In->setFocus();
}

// Each toggle flips one setting and then reapplies all of the settings.
void Tfrm_Main::cmd_SortABCClick() {
    config_.SortUnits = !config_.SortUnits;
    ApplySettings();
}

void Tfrm_Main::cmd_AllResultsClick() {
    config_.ShowAllResults = !config_.ShowAllResults;
    ApplySettings();
}

// A failure to start the program only shows a message; nothing else changes.
void Tfrm_Main::mnu_CalcClick() {
    if (!StartCalculator(ToQString(config_.CalcProgram))) {
        ShowInformation(this, tr("Unable to start the Calculator program."));
    }
}

void Tfrm_Main::mnu_ContentsClick() {
    ShowHelp(this, HelpContents);
}

void Tfrm_Main::mnu_MetricPrefixesClick() {
    ShowHelp(this, HelpMetricPrefixes);
}

}  // namespace quantora
