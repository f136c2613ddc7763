// SPDX-License-Identifier: GPL-3.0-or-later
// Copy Table: the Value column as text, one row per unit in the order shown, the unit and its
// result separated by a tab, as `quantora-cli table` writes it.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTreeWidget>

#include "engine/ConvertValue.h"
#include "ui/common/QtBridge.h"
#include "ui/window/Main.h"

namespace quantora {

void Tfrm_Main::mnu_EditCopyTableClick() {
    const int current = categories_.Current;
    if (current < 1 || txt_In->text().isEmpty()) {
        return;
    }
    const bool hasSource = categories_.Traits(current).HasSourceUnit;
    const int from = hasSource ? SelectedRow(list_In) : -1;
    if (hasSource && from < 0) {
        return;
    }
    // The results as the Value column shows them, also while it is hidden.
    const std::vector<std::string> results =
        ConvertAll(ConvertContext(), current, ToStdString(txt_In->text()), from);
    QString table;
    const int rows = std::min(static_cast<int>(results.size()), list_Out->topLevelItemCount());
    for (int row = 0; row < rows; ++row) {
        table += list_Out->topLevelItem(row)->text(0) + QLatin1Char('\t') +
                 ToQString(results[std::size_t(row)]) + QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(table);
}

}  // namespace quantora
