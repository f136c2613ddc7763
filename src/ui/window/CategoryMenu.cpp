// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/CategoryMenu.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>

#include "ui/common/Glyphs.h"
#include "ui/common/QtBridge.h"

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
    buttons_.clear();
    rows_ = std::max(1, CategoryMenuRows(static_cast<int>(texts.size()), columns));
    checked_ = checked;
    auto* grid = new QWidget(this);
    const QIcon check = Glyph("check", palette());
    QPixmap empty(16, 16);
    empty.fill(Qt::transparent);
    const QIcon blank(empty);
    auto* row = new QHBoxLayout(grid);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    QVBoxLayout* column = nullptr;
    for (int p = 0; p < static_cast<int>(texts.size()); ++p) {
        if (p % rows_ == 0) {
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
        auto* item = new QAction(ToCaption(texts[static_cast<std::size_t>(p)]), grid);
        item->setData(ToQString(texts[static_cast<std::size_t>(p)]));
        item->setCheckable(true);
        item->setChecked(p == checked);
        // A flat row per category, the shown one marked with a check, like a menu item.
        auto* button = new QPushButton(item->text(), grid);
        button->setFlat(true);
        button->setIcon(p == checked ? check : blank);
        button->setStyleSheet("text-align: left; padding: 2px 10px 2px 4px;");
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this);
        buttons_.push_back(button);
        button->setAccessibleName(item->data().toString());
        connect(button, &QPushButton::clicked, item, &QAction::trigger);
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

void TCategoryMenu::showEvent(QShowEvent* event) {
    QMenu::showEvent(event);
    // The keyboard starts on the category shown.
    if (checked_ >= 0 && checked_ < static_cast<int>(buttons_.size())) {
        buttons_[static_cast<std::size_t>(checked_)]->setFocus(Qt::PopupFocusReason);
    }
}

bool TCategoryMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QMenu::eventFilter(watched, event);
    }
    const auto found = std::find(buttons_.begin(), buttons_.end(), watched);
    if (found == buttons_.end()) {
        return QMenu::eventFilter(watched, event);
    }
    const int count = static_cast<int>(buttons_.size());
    const int at = static_cast<int>(found - buttons_.begin());
    int next = at;
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
            next = (at + count - 1) % count;
            break;
        case Qt::Key_Down:
            next = (at + 1) % count;
            break;
        case Qt::Key_Left:
            next = at - rows_ >= 0 ? at - rows_ : at;
            break;
        case Qt::Key_Right:
            next = at + rows_ < count ? at + rows_ : at;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            (*found)->click();
            return true;
        default:
            return QMenu::eventFilter(watched, event);
    }
    buttons_[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace quantora
