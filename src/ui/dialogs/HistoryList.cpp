// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/HistoryList.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/DialogSupport.h"
#include "ui/common/Dpi.h"

namespace quantora {

Tfrm_History::Tfrm_History(QWidget* parent, std::function<void(int row)> choose) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_History"));
    setWindowTitle(tr("History"));
    list_History = MakeListBox(this, "list_History", tr("Finished conversions"),
                               tr("Choose a conversion to show it again"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Enter chooses the entry in the list; it must not also close the list.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // itemActivated comes from a double-click or Enter; the row is read now, while the item
    // exists, and choose runs later from the event loop, because it refills this list and deletes
    // the item. The call is tied to this dialog, so it is dropped if the dialog is gone first.
    connect(list_History, &QListWidget::itemActivated, this,
            [this, choose = std::move(choose)](QListWidgetItem* item) {
                // After the signal: showing the conversion refills this list.
                QMetaObject::invokeMethod(
                    this, [choose, row = list_History->row(item)] { choose(row); },
                    Qt::QueuedConnection);
            });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_History);
    layout->addWidget(buttons);
    resize(ScaledSize(this, QSize(320, 260)));
}

void Tfrm_History::SetEntries(const QStringList& captions) {
    // The current row survives a refill, clamped to the new list: row 4 with 3 new captions
    // becomes 2, no current row (-1) becomes 0, and an empty list leaves -1, so nothing is
    // current.
    const int row = list_History->currentRow();
    list_History->clear();
    list_History->addItems(captions);
    list_History->setCurrentRow(std::min(std::max(row, 0), list_History->count() - 1));
}

QStringList Tfrm_History::Entries() const {
    QStringList captions;
    // The captions come back in row order, as the list shows them.
    for (int row = 0; row < list_History->count(); ++row) {
        captions.append(list_History->item(row)->text());
    }
    return captions;
}

}  // namespace quantora
