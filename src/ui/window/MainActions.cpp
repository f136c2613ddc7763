// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu and the toolbar: one action per command, shared by menu item and button, all
// made from the command table.
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "ui/common/ErrorGuard.h"
#include "ui/common/Glyphs.h"
#include "ui/window/CategoryMenu.h"
#include "ui/window/Main.h"
#include "ui/window/MainCommandTable.h"

namespace quantora {
namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate(MainTextContext, text);
}

}  // namespace

void RunCommand(Tfrm_Main& window, const TCommand& command) {
    Guarded(&window, [&] { command.Handler(window); });
}

void Tfrm_Main::CreateActions() {
    for (const TCommand& command : Commands()) {
        auto* action = new QAction(Translated(command.Caption), this);
        action->setObjectName(command.Name);
        if (command.Shortcut != QKeyCombination{}) {
            action->setShortcut(command.Shortcut);
        }
        action->setCheckable(command.Checkable);
        connect(action, &QAction::triggered, this,
                [this, &command] { RunCommand(*this, command); });
        actions_[static_cast<std::size_t>(command.Id)] = action;
    }
}

void Tfrm_Main::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("mnu_MainMenu1");
    for (const TMenuEntry& entry : Menus()) {
        QMenu* menu = bar->addMenu(Translated(entry.Title));
        menu->setObjectName(entry.Name);
        for (const TCommand& command : Commands()) {
            if (command.Menu != entry.Menu) {
                continue;
            }
            if (command.SeparatorBefore) {
                menu->addSeparator();
            }
            menu->addAction(Action(command.Id));
        }
    }
    // The Value column's own menu hands on the whole table.
    list_Out->setContextMenuPolicy(Qt::ActionsContextMenu);
    list_Out->addAction(Action(TCommandId::EditCopyTable));
}

void Tfrm_Main::CreateToolbar() {
    tb_Toolbar = new QToolBar(tr("Toolbar"), this);
    tb_Toolbar->setObjectName("tb_Toolbar");
    tb_Toolbar->setMovable(true);
    tb_Toolbar->setFloatable(true);
    tb_Toolbar->setAllowedAreas(Qt::AllToolBarAreas);
    tb_Toolbar->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, tb_Toolbar);

    categoryMenu_ = new TCategoryMenu(this, [this](const QString& caption) {
        const int tab = categories_.Tabs.IndexOf(caption.toStdString());
        if (tab >= 0) {
            categories_.Tabs.SetTabIndex(tab);
        }
    });
    cmd_Category = new QToolButton(tb_Toolbar);
    cmd_Category->setObjectName("cmd_Category");
    cmd_Category->setToolTip(tr("Choose Unit Category"));
    cmd_Category->setAccessibleName(tr("Choose Unit Category"));
    cmd_Category->setAccessibleDescription(tr("Shows the current category; opens a menu of all"));
    cmd_Category->setPopupMode(QToolButton::InstantPopup);
    cmd_Category->setToolButtonStyle(Qt::ToolButtonTextOnly);
    cmd_Category->setMenu(categoryMenu_);
    // Filled as it opens, with the tabs as they are then; not at start, where it is not shown.
    connect(categoryMenu_, &QMenu::aboutToShow, this, [this] { BuildCategoryMenu(); });
    // The pointer may leave the button while its menu is open, and the button never hears of
    // it: it would keep its hover frame until the pointer crosses it again.
    connect(categoryMenu_, &QMenu::aboutToHide, this, [this] {
        if (!cmd_Category->rect().contains(cmd_Category->mapFromGlobal(QCursor::pos()))) {
            cmd_Category->setAttribute(Qt::WA_UnderMouse, false);
            cmd_Category->update();
        }
    });
    tb_Toolbar->addWidget(cmd_Category);

    int group = 0;
    for (const TCommand& command : Commands()) {
        if (command.ToolbarGroup == 0) {
            continue;
        }
        if (command.ToolbarGroup != group) {
            group = command.ToolbarGroup;
            tb_Toolbar->addSeparator();
        }
        QAction* action = Action(command.Id);
        const QString hint = Translated(command.Hint);
        action->setToolTip(hint);
        tb_Toolbar->addAction(action);
        QWidget* widget = tb_Toolbar->widgetForAction(action);
        widget->setObjectName(command.Button);
        widget->setAccessibleName(hint);
        widget->setAccessibleDescription(Translated(command.Description));
    }
    // Toolbar buttons never take the focus (the Category button and the overflow arrow
    // included), so a command chosen there finds the edit that had it.
    for (QToolButton* button : tb_Toolbar->findChildren<QToolButton*>()) {
        button->setFocusPolicy(Qt::NoFocus);
    }
    // Showing it again through its menu; hiding it closes it (ToolbarEvent).
    connect(tb_Toolbar->toggleViewAction(), &QAction::triggered, this,
            [this](bool shown) { config_.ShowToolbar = shown; });
}

void Tfrm_Main::RefreshGlyphs() {
    if (ico_Arrow == nullptr) {
        return;
    }
    const QPalette& colours = palette();
    ico_Arrow->setPixmap(GlyphPixmap("arrow", colours, Scaled(32), devicePixelRatioF()));
    for (const TCommand& command : Commands()) {
        QAction* action = Action(command.Id);
        if (action != nullptr && command.Glyph != nullptr) {
            action->setIcon(Glyph(command.Glyph, colours));
        }
    }
}

}  // namespace quantora
