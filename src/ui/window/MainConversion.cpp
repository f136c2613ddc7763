// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a category into the window and converting on every change.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/Compound.h"
#include "engine/ConvertValue.h"
#include "registry/NamedConversion.h"
#include "ui/common/QtBridge.h"
#include "ui/window/Main.h"
#include "ui/window/PressureSelector.h"
#include "ui/window/ResultList.h"

namespace quantora {

// Fills the window from a category's stored memory (Recent). loading_ makes MainChange return at
// once while the lists are refilled, so the intermediate selections cannot overwrite that memory
// before it has been read.
void Tfrm_Main::LoadCategory(int categoryIndex) {
    loading_ = true;
    categories_.Current = categoryIndex;
    const TUnits& category = categories_.Item(categoryIndex);
    cmd_Category->setText(ToCaption(category.Name));
    txt_In->setText(ToQString(category.Recent.Value));

    // Repainting is paused while both lists are rebuilt, and resumed below.
    list_In->setUpdatesEnabled(false);
    list_Out->setUpdatesEnabled(false);
    list_In->clear();
    QList<QTreeWidgetItem*> inItems;
    QStringList captions;
    inItems.reserve(category.Count());
    captions.reserve(category.Count());
    int selectedIn = -1;
    int selectedOut = -1;
    // For each stored unit name, the first matching row wins. A name with no match falls back to
    // row 0 further down.
    for (int k = 0; k < static_cast<int>(category.UnitNames.size()); ++k) {
        const std::string& name = category.UnitNames[static_cast<std::size_t>(k)];
        captions.append(ToQString(name));
        inItems.append(new QTreeWidgetItem(QStringList{captions.back()}));
        if (selectedIn < 0 && name == category.Recent.Left) {
            selectedIn = k;
        }
        if (selectedOut < 0 && name == category.Recent.Right) {
            selectedOut = k;
        }
    }
    list_In->addTopLevelItems(inItems);
    // list_Out gets its rows from the captions through SetUnits, while list_In takes the items
    // built here.
    list_Out->SetUnits(captions);
    if (category.Count() > 0) {
        SelectRow(list_In, selectedIn < 0 ? 0 : selectedIn);
        SelectRow(list_Out, selectedOut < 0 ? 0 : selectedOut);
    }
    list_In->setUpdatesEnabled(true);
    list_Out->setUpdatesEnabled(true);

    QWidget* const focused = focusWidget();
    // A category without a source unit shows the fractions label in place of list_In.
    const bool fractions = !category.Traits.HasSourceUnit;
    lab_Fractions->setVisible(fractions);
    list_In->setVisible(!fractions);
    const bool pressure = category.Traits.HasPressureTypes;
    cmb_PressureIn->setVisible(pressure);
    cmb_PressureOut->setVisible(pressure);
    // A category with a compound pair keeps the row of its reading, so the lists do not move
    // when the target unit changes.
    lab_Compound->setVisible(std::any_of(
        CompoundPairs.begin(), CompoundPairs.end(),
        [&category](const TCompoundPair& pair) { return category.Name == pair.Category; }));
    // A control this category hides hands the focus to the input rather than to the next
    // control in the chain (which could be the read-only result).
    if (focused != nullptr && focused->isHidden()) {
        txt_In->setFocus();
    }
    // The layout runs after the visibility changes, because the row for the combo boxes depends on
    // which of them are hidden.
    LayoutWindow();
    for (QTreeWidget* list : std::initializer_list<QTreeWidget*>{list_In, list_Out}) {
        if (list->currentItem() != nullptr) {
            list->scrollToItem(list->currentItem());
        }
    }
    // loading_ must be cleared first, or MainChange would return without converting.
    loading_ = false;
    MainChange();
}

// Stores the input and both captions into the current category's Recent, then converts or clears
// the result. A category index below 1 is skipped.
void Tfrm_Main::MainChange() {
    if (loading_ || categories_.Current < 1) {
        return;
    }
    const int current = categories_.Current;
    TRecent& recent = categories_.Item(current).Recent;
    recent.Value = ToStdString(txt_In->text());
    recent.Left = ToStdString(SelectedCaption(list_In));
    recent.Right = ToStdString(SelectedCaption(list_Out));
    if (SelectedRow(list_Out) >= 0 &&
        (SelectedRow(list_In) >= 0 || !categories_.Traits(current).HasSourceUnit)) {
        ShowConversion();
    } else {
        txt_Out->clear();
        lab_Compound->clear();
    }
    UpdateEditCommands();
    // Lets the history timing see every change of the shown conversion.
    ConversionChanged();
}

// Without all results, it converts once, to the target row. With all results, ConvertAll gives one
// string per target row; the target's string goes to txt_Out and all of them go to list_Out.
void Tfrm_Main::ShowConversion() {
    const std::string input = ToStdString(txt_In->text());
    const int current = categories_.Current;
    // In Fractions the source list is hidden and plays no part.
    const int from = categories_.Traits(current).HasSourceUnit ? SelectedRow(list_In) : -1;
    const int to = SelectedRow(list_Out);
    const TConvertContext context = ConvertContext();
    // A result wider than the field shows its start: the sign and the leading digits.
    const auto showResult = [this](const QString& result) {
        txt_Out->setText(result);
        txt_Out->setCursorPosition(0);
    };
    ShowCompoundReading(context, input, from, to);
    if (!config_.ShowAllResults) {
        showResult(ToQString(ConvertValue(context, current, input, from, to)));
        return;
    }
    std::vector<std::string> results = ConvertAll(context, current, input, from);
    // The target row must lie within both the result count and the list's row count before it is
    // indexed.
    if (to >= 0 && to < std::min(static_cast<int>(results.size()), list_Out->topLevelItemCount())) {
        showResult(ToQString(results[static_cast<std::size_t>(to)]));
    }
    list_Out->ShowResults(std::move(results), ToQString(format_.DecimalChar));
}

// Parses the text into a conversion and opens it only if its category exists and has a tab. The
// category's Recent is written first, because loading the category shows its memory.
void Tfrm_Main::OpenOnConversion(const std::string& text) {
    const std::optional<TNamedConversion> conversion = ConversionOfText(text);
    const int category = conversion ? categories_.FindCategory(conversion->Category) : -1;
    if (category < 1 || categories_.Tabs.IndexOf(categories_.Item(category).Name) < 0) {
        return;
    }
    // The category's memory is what loading it shows.
    TUnits& units = categories_.Item(category);
    units.Recent = TRecent{conversion->Input, conversion->From, conversion->To};
    SelectCategory(units.Name);
}

// Does nothing while the compound label is hidden, which LoadCategory decides per category.
void Tfrm_Main::ShowCompoundReading(const TConvertContext& context, const std::string& input,
                                    int from, int to) {
    if (lab_Compound->isHidden()) {
        return;
    }
    lab_Compound->setText(ToQString(
        CompoundReading(context, categories_.Current, input, from, to, config_.InchFractions)));
}

// A copy of format_, with the view type and precision taken from the settings.
TNumberFormat Tfrm_Main::ResultFormat() const {
    TNumberFormat format = format_;
    format.ViewType = config_.ViewType;
    format.Precision = config_.Precision;
    return format;
}

TConvertContext Tfrm_Main::ConvertContext() {
    return TConvertContext{categories_, parser_, ResultFormat(), PressureInType(),
                           PressureOutType()};
}

// A new selection converts and stores. Losing the selection only refreshes the commands.
void Tfrm_Main::list_SelectItem(QTreeWidget* list) {
    if (!list->selectedItems().isEmpty()) {
        MainChange();
    } else {
        // A deselection converts nothing, but Copy Conversion needs a pair of units.
        UpdateEditCommands();
    }
}

// Selects the first row whose caption matches; a name with no match changes nothing.
void Tfrm_Main::SelectSourceUnit(const std::string& unitName) {
    const QString caption = ToQString(unitName);
    for (int row = 0; row < list_In->topLevelItemCount(); ++row) {
        if (list_In->topLevelItem(row)->text(0) == caption) {
            SelectRow(list_In, row);
            list_In->scrollToItem(list_In->topLevelItem(row));
            return;
        }
    }
}

std::optional<TPressureType> Tfrm_Main::PressureInType() const {
    return SelectedPressureType(*cmb_PressureIn);
}

std::optional<TPressureType> Tfrm_Main::PressureOutType() const {
    return SelectedPressureType(*cmb_PressureOut);
}

// Returns the top-level index of the first selected item, or -1 when nothing is selected.
int Tfrm_Main::SelectedRow(const QTreeWidget* list) const {
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.front());
}

QString Tfrm_Main::SelectedCaption(const QTreeWidget* list) const {
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text(0);
}

// Rows out of range are ignored, so selecting row 0 in an empty list does nothing.
void Tfrm_Main::SelectRow(QTreeWidget* list, int row) {
    if (row >= 0 && row < list->topLevelItemCount()) {
        list->setCurrentItem(list->topLevelItem(row));
    }
}

}  // namespace quantora
