// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main menu and the toolbar, each declared once: its id, action, caption,
// shortcut, menu, toolbar button, glyph and handler. Actions, menu, toolbar, glyphs and the
// window's own shortcuts are made from this table. Captions, hints and descriptions are
// translated in the context "Tfrm_Main".
#pragma once

#include <QKeyCombination>
#include <cstddef>
#include <span>

namespace quantora {

class Tfrm_Main;

// The commands, in the table's order; the window keeps their actions in an array by this id.
enum class TCommandId {
    InvertConversion,
    ClearText,
    ResetText,
    LocateUnit,
    LocateCategory,
    Preferences,
    Exit,
    SortABC,
    AllResults,
    EditCut,
    EditCopy,
    EditCopyConv,
    EditPaste,
    EditCopyTable,
    HistoryList,
    ClearHistory,
    CustUnits,
    CustCategories,
    Calc,
    MetricPrefixes,
    Contents,
    About,
};

inline constexpr std::size_t CommandCount = static_cast<std::size_t>(TCommandId::About) + 1;

// The menus of the menu bar, in their order.
enum class TMenu { None, Action, Edit, History, Customize, Reference, Help };

struct TMenuEntry {
    TMenu Menu;
    const char* Name;   // objectName
    const char* Title;  // translatable
};

struct TCommand {
    TCommandId Id;
    const char* Name;     // the action's objectName
    const char* Caption;  // the menu item's text
    QKeyCombination Shortcut{};
    // The shortcut acts before the edits' own use of the key (Ctrl+U erases the line on some
    // desktops; Cut and Copy would copy nothing without a selection, where the commands copy
    // the whole text).
    bool BeforeEdits = false;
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

// Runs the command's handler, the one place the handlers are called: an exception it throws is
// shown in an error box and goes no further, so the window stays open and keeps its settings.
void RunCommand(Tfrm_Main& window, const TCommand& command);

// The main window's text context for translations.
inline constexpr const char* MainTextContext = "Tfrm_Main";

}  // namespace quantora
