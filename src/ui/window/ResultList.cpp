// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/ResultList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "ui/common/QtBridge.h"
#include "ui/window/ResultElide.h"

namespace quantora {
namespace {

constexpr int ValueColumn = 1;

// A row whose Value column is its list's result for that row.
class TResultItem : public QTreeWidgetItem {
  public:
    TResultItem(const QString& caption, int row)
        : QTreeWidgetItem(QStringList{caption}), row_(row) {}

    QVariant data(int column, int role) const override {
        if (column == ValueColumn && role == Qt::DisplayRole) {
            const auto* list = static_cast<const TResultList*>(treeWidget());
            return list != nullptr ? list->Result(row_) : QString();
        }
        return QTreeWidgetItem::data(column, role);
    }

  private:
    int row_;
};

// Paints the Value column with results shortened so that none reads as another number, and shows
// a shortened one whole in a tooltip.
class TResultDelegate : public QStyledItemDelegate {
  public:
    explicit TResultDelegate(TResultList* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        item.text = Shown(item);
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        if (event->type() == QEvent::ToolTip && Shown(item) != item.text) {
            QToolTip::showText(event->globalPos(), item.text, view, option.rect);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

  private:
    QString Shown(const QStyleOptionViewItem& item) const {
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        // The style leaves this margin on each side of an item's text.
        const int margin =
            style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
        const int width =
            style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget).width() -
            2 * margin;
        return ElideResult(item.text, width, item.fontMetrics, list_->DecimalChar());
    }

    const TResultList* list_;
};

}  // namespace

TResultList::TResultList(QWidget* parent) : QTreeWidget(parent) {
    setItemDelegateForColumn(ValueColumn, new TResultDelegate(this));
}

void TResultList::SetUnits(const QStringList& captions) {
    clear();
    results_.clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(captions.size());
    for (const QString& caption : captions) {
        items.append(new TResultItem(caption, static_cast<int>(items.size())));
    }
    addTopLevelItems(items);
}

void TResultList::ShowResults(std::vector<std::string> results, const QString& decimalChar) {
    results_ = std::move(results);
    decimalChar_ = decimalChar;
    const int rows = topLevelItemCount();
    if (rows == 0) {
        return;
    }
    // The view repaints the rows it shows, as for a model's change of the column; rows out of
    // view read their results when they come into it. Assistive technology may have read any
    // row, so while it listens it is told of them all.
    int top = 0;
    int bottom = rows - 1;
    if (!QAccessible::isActive()) {
        const QModelIndex first = indexAt(QPoint(0, 0));
        const QModelIndex last = indexAt(QPoint(0, viewport()->height() - 1));
        top = first.isValid() ? first.row() : top;
        bottom = last.isValid() ? last.row() : bottom;
    }
    dataChanged(model()->index(top, ValueColumn), model()->index(bottom, ValueColumn),
                {Qt::DisplayRole});
}

QString TResultList::Result(int row) const {
    return row >= 0 && row < static_cast<int>(results_.size())
               ? ToQString(results_[static_cast<std::size_t>(row)])
               : QString();
}

}  // namespace quantora
