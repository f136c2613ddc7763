// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main menu and the toolbar, each declared once: its action, caption,
// shortcut, menu, toolbar button, glyph and handler. Actions, menu, toolbar and glyphs are made
// from this table. Captions, hints and descriptions are translated in the context "Tfrm_Main".
#pragma once

#include <QKeyCombination>
#include <span>

class QAction;

namespace quantora {

class Tfrm_Main;

// The menus of the menu bar, in their order.
enum class TMenu { None, Action, Edit, History, Customize, Reference, Help };

struct TMenuEntry {
    TMenu Menu;
    const char* Name;   // objectName
    const char* Title;  // translatable
};

struct TCommand {
    QAction* Tfrm_Main::*Action;
    const char* Name;     // the action's objectName
    const char* Caption;  // the menu item's text
    QKeyCombination Shortcut{};
    bool Checkable = false;
    TMenu Menu = TMenu::None;
    bool SeparatorBefore = false;  // in its menu
    // Toolbar groups are numbered from 1 in toolbar order, a separator before each; 0 leaves the
    // command off the toolbar.
    int ToolbarGroup = 0;
    const char* Button = nullptr;       // the toolbar button's objectName
    const char* Hint = nullptr;         // the button's tooltip and accessible name
    const char* Description = nullptr;  // what the button does, for screen readers
    const char* Glyph = nullptr;        // ":/glyphs/<Glyph>.svg"
    void (*Handler)(Tfrm_Main& window) = nullptr;
};

// The main window's text context for translations.
inline constexpr const char* MainTextContext = "Tfrm_Main";

}  // namespace quantora
