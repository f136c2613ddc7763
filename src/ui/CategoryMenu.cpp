#include "ui/CategoryMenu.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "ui/QtBridge.h"

namespace quantora {

int CategoryMenuColumnCount(int screenWidth) {
    return screenWidth > 640 ? 3 : 2;
}

int CategoryMenuRows(int count, int columns) {
    return count / columns + (count % columns != 0 ? 1 : 0);
}

TCategoryMenu::TCategoryMenu(QWidget* parent, TChoose choose)
    : QMenu(parent), choose_(std::move(choose)) {
    setObjectName("CategoryMenu");
}

void TCategoryMenu::Fill(const std::vector<std::string>& texts, int checked, int columns) {
    clear();
    columns_.clear();
    auto* grid = new QWidget(this);
    auto* row = new QHBoxLayout(grid);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    const int rows = std::max(1, CategoryMenuRows(static_cast<int>(texts.size()), columns));
    QVBoxLayout* column = nullptr;
    for (int p = 0; p < static_cast<int>(texts.size()); ++p) {
        if (p % rows == 0) {
            if (p > 0) {
                auto* bar = new QFrame(grid);
                bar->setFrameShape(QFrame::VLine);
                bar->setFrameShadow(QFrame::Sunken);
                row->addWidget(bar);
                column->addStretch(1);
            }
            column = new QVBoxLayout();
            column->setSpacing(0);
            row->addLayout(column);
            columns_.emplace_back();
        }
        // The caption is exactly the category name: no accelerator marks are added.
        QString caption = ToQString(texts[static_cast<std::size_t>(p)]);
        auto* item = new QAction(caption.replace("&", "&&"), grid);
        item->setData(ToQString(texts[static_cast<std::size_t>(p)]));
        item->setCheckable(true);
        item->setChecked(p == checked);
        auto* button = new QToolButton(grid);
        button->setDefaultAction(item);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFocusPolicy(Qt::TabFocus);
        column->addWidget(button);
        columns_.back().push_back(item);
        connect(item, &QAction::triggered, this, [this, item] {
            close();
            choose_(item->data().toString());
        });
    }
    if (column != nullptr) {
        column->addStretch(1);
    }
    auto* holder = new QWidgetAction(this);
    holder->setDefaultWidget(grid);
    addAction(holder);
}

}  // namespace quantora
