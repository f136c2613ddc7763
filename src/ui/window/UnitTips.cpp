// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/UnitTips.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QTreeWidget>
#include <utility>

namespace quantora {

TUnitTips::TUnitTips(QTreeWidget* list, std::function<QString(int row)> definition)
    : QObject(list), list_(list), definition_(std::move(definition)) {
    // Mouse events over the rows reach the viewport, not the tree itself, so the filter watches
    // the viewport.
    list->viewport()->installEventFilter(this);
}

bool TUnitTips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || watched != list_->viewport()) {
        return QObject::eventFilter(watched, event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    QTreeWidgetItem* item = list_->itemAt(help->pos());
    // Below the last row no item is under the mouse, so the current item's definition is shown
    // instead.
    if (item == nullptr) {
        item = list_->currentItem();
    }
    const QString text =
        item != nullptr ? definition_(list_->indexOfTopLevelItem(item)) : QString();
    // An empty definition hides any tip still shown, so no stale one remains.
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), text, list_->viewport(), list_->visualItemRect(item));
    }
    // Returning true stops the event here, so the list shows no tooltip of its own.
    return true;
}

}  // namespace quantora
