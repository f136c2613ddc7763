// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the main window's commands, in toolbar order within the order of the menus.
#include "ui/window/MainCommandTable.h"

#include <QtGlobal>
#include <array>

#include "ui/dialogs/Dialogs.h"
#include "ui/window/Main.h"

namespace quantora {
namespace {

// Row i of the table is the command whose id is i, so an action is found by its id.
template <std::size_t N>
constexpr bool InIdOrder(const std::array<TCommand, N>& commands) {
    // Each row's Id, taken as a number, must equal the row's place. For example, row 3 must hold
    // LocateUnit, the fourth enumerator, whose value is 3; if a row were moved or left out, the
    // ids after it would no longer match their places.
    for (std::size_t row = 0; row < N; ++row) {
        // A single mismatch makes the function return false, and the static_assert at the end of
        // Commands then stops the build, so a table out of order never reaches run time.
        if (static_cast<std::size_t>(commands[row].Id) != row) {
            return false;
        }
    }
    // All N rows matched. Since N is CommandCount, every id from InvertConversion to About has
    // exactly one row, at its own index, so Action(id) reading actions_[id] finds the action made
    // from that row.
    return true;
}

}  // namespace

// CreateMenu adds one menu bar entry per row here, in this order, and fills each menu with the
// commands whose Menu field equals the entry's Menu, keeping the command table's order.
// TMenu::None has no entry, so commands left at None (SortABC and AllResults) are reached only
// through the toolbar.
std::span<const TMenuEntry> Tfrm_Main::Menus() {
    // The array is static, so the span returned points at storage that lasts for the whole run.
    // QT_TRANSLATE_NOOP only marks the titles for translation in the "Tfrm_Main" context;
    // CreateMenu translates them as it builds the menus.
    static constexpr std::array<TMenuEntry, 6> Menus{{
        {TMenu::Action, "mnu_Action", QT_TRANSLATE_NOOP("Tfrm_Main", "&Action")},
        {TMenu::Edit, "mnu_Edit", QT_TRANSLATE_NOOP("Tfrm_Main", "&Edit")},
        {TMenu::History, "mnu_History", QT_TRANSLATE_NOOP("Tfrm_Main", "Hi&story")},
        {TMenu::Customize, "mnu_Customize", QT_TRANSLATE_NOOP("Tfrm_Main", "&Customize")},
        {TMenu::Reference, "mnu_Reference", QT_TRANSLATE_NOOP("Tfrm_Main", "&Reference")},
        {TMenu::Help, "mnu_Help", QT_TRANSLATE_NOOP("Tfrm_Main", "&Help")},
    }};
    // The span covers all six entries of the static array.
    return Menus;
}

// The row order is used directly. CreateMenu keeps it within each menu. CreateToolbar adds a
// separator whenever ToolbarGroup differs from the last nonzero group it saw, starting from 0, so
// a separator also comes before group 1, after the Category button. Rows of one group must
// therefore stand together: a group that came back later in the table would get a second
// separator.
std::span<const TCommand> Tfrm_Main::Commands() {
    // The array is sized by CommandCount. An extra row will not compile. A row too few leaves the
    // last element value-initialized with Id zero (InvertConversion), which breaks the id order
    // and fails the static_assert below.
    static constexpr std::array<TCommand, CommandCount> Commands{{
        {.Id = TCommandId::InvertConversion,
         .Name = "mnu_InvertConversion",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "&Invert Conversion"),
         .Shortcut = Qt::CTRL | Qt::Key_I,
         .BeforeEdits = true,
         .Menu = TMenu::Action,
         .ToolbarGroup = 1,
         .Button = "cmd_Invert",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Invert Conversion"),
         .Description =
             QT_TRANSLATE_NOOP("Tfrm_Main", "Makes the result the input and swaps the two units"),
         .Glyph = "invert",
         .Handler =
             [](Tfrm_Main& window) {
                 // The conversion turned round was a finished one.
                 window.RecordConversion();
                 // The conversion is recorded first, while the input and the units are still the
                 // ones shown, and only then turned round by the invert.
                 window.mnu_InvertConversionClick();
             }},
        {.Id = TCommandId::ClearText,
         .Name = "mnu_ClearText",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "Clear Input &Field"),
         .Shortcut = Qt::CTRL | Qt::Key_F,
         .BeforeEdits = true,
         .Menu = TMenu::Action,
         .Handler = [](Tfrm_Main& window) { window.mnu_ClearTextClick(); }},
        {.Id = TCommandId::ResetText,
         .Name = "mnu_ResetText",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "Clear Conversion &Memory"),
         .Menu = TMenu::Action,
         .Handler = [](Tfrm_Main& window) { window.mnu_ResetTextClick(); }},
        {.Id = TCommandId::LocateUnit,
         .Name = "mnu_LocateUnit",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "Locate &Unit..."),
         .Shortcut = Qt::CTRL | Qt::Key_U,
         .BeforeEdits = true,
         .Menu = TMenu::Action,
         .SeparatorBefore = true,
         .ToolbarGroup = 1,
         .Button = "cmd_LocateUnit",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Locate Unit"),
         .Description = QT_TRANSLATE_NOOP("Tfrm_Main", "Finds a unit by part of its name"),
         .Glyph = "locate-unit",
         .Handler = [](Tfrm_Main& window) { ShowLocate(window, &window, TLocateMode::Unit); }},
        {.Id = TCommandId::LocateCategory,
         .Name = "mnu_LocateCategory",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "Locate &Category..."),
         .Menu = TMenu::Action,
         .ToolbarGroup = 1,
         .Button = "ToolbarButton971",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Locate Category"),
         .Description = QT_TRANSLATE_NOOP("Tfrm_Main", "Finds a category by part of its name"),
         .Glyph = "locate-category",
         .Handler = [](Tfrm_Main& window) { ShowLocate(window, &window, TLocateMode::Category); }},
        {.Id = TCommandId::Preferences,
         .Name = "mnu_Preferences",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "&Preferences..."),
         .Menu = TMenu::Action,
         .ToolbarGroup = 1,
         .Button = "cmd_Preferences",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Preferences"),
         .Description =
             QT_TRANSLATE_NOOP("Tfrm_Main", "Result format, fonts, category order and calculator"),
         .Glyph = "preferences",
         .Handler = [](Tfrm_Main& window) { ShowPreferences(window, &window); }},
        {.Id = TCommandId::Exit,
         .Name = "mnu_Exit",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "E&xit"),
         .Shortcut = Qt::CTRL | Qt::Key_Q,
         .Menu = TMenu::Action,
         .SeparatorBefore = true,
         .Handler = [](Tfrm_Main& window) { window.close(); }},
        {.Id = TCommandId::SortABC,
         .Name = "act_SortABC",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "Sort Units Alphabetically"),
         .Checkable = true,
         .ToolbarGroup = 2,
         .Button = "cmd_SortABC",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Sort Units Alphabetically"),
         .Description = QT_TRANSLATE_NOOP(
             "Tfrm_Main", "Lists the units in alphabetical order or in the catalogue's order"),
         .Glyph = "sort",
         .Handler = [](Tfrm_Main& window) { window.cmd_SortABCClick(); }},
        {.Id = TCommandId::AllResults,
         .Name = "act_AllResults",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "Show All Results"),
         .Checkable = true,
         .ToolbarGroup = 2,
         .Button = "cmd_AllResults",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Show All Results"),
         .Description = QT_TRANSLATE_NOOP(
             "Tfrm_Main", "Shows the result in every unit of the category in the Value column"),
         .Glyph = "all-results",
         .Handler = [](Tfrm_Main& window) { window.cmd_AllResultsClick(); }},
        {.Id = TCommandId::EditCut,
         .Name = "mnu_EditCut",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "Cu&t"),
         .Shortcut = Qt::CTRL | Qt::Key_X,
         .BeforeEdits = true,
         .Menu = TMenu::Edit,
         .ToolbarGroup = 3,
         .Button = "cmd_EditCut",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Cut"),
         .Description =
             QT_TRANSLATE_NOOP("Tfrm_Main", "Moves the selected input text to the clipboard"),
         .Glyph = "cut",
         .Handler = [](Tfrm_Main& window) { window.mnu_EditCutClick(); }},
        {.Id = TCommandId::EditCopy,
         .Name = "mnu_EditCopy",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "&Copy"),
         .Shortcut = Qt::CTRL | Qt::Key_C,
         .BeforeEdits = true,
         .Menu = TMenu::Edit,
         .ToolbarGroup = 3,
         .Button = "cmd_EditCopy",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Copy"),
         .Description = QT_TRANSLATE_NOOP("Tfrm_Main", "Copies the selected text to the clipboard"),
         .Glyph = "copy",
         .Handler =
             [](Tfrm_Main& window) {
                 // Copying counts as finishing the shown conversion, so it goes into the history
                 // before the text is put on the clipboard.
                 window.RecordConversion();
                 // The copy itself comes after the record, so the history entry is made even when
                 // the copy throws; RunCommand then shows the exception in an error box.
                 window.mnu_EditCopyClick();
             }},
        {.Id = TCommandId::EditCopyConv,
         .Name = "mnu_EditCopyConv",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "C&opy Conversion"),
         .Menu = TMenu::Edit,
         .ToolbarGroup = 3,
         .Button = "cmd_EditCopyConv",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Copy Conversion"),
         .Description =
             QT_TRANSLATE_NOOP("Tfrm_Main", "Copies the whole conversion as a line of text"),
         .Glyph = "copy-conversion",
         .Handler =
             [](Tfrm_Main& window) {
                 // Copying the whole conversion line also counts as finishing it, so it is
                 // recorded first, as with Copy.
                 window.RecordConversion();
                 // The line is copied after the history entry is made.
                 window.mnu_EditCopyConvClick();
             }},
        {.Id = TCommandId::EditPaste,
         .Name = "mnu_EditPaste",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "&Paste"),
         .Shortcut = Qt::CTRL | Qt::Key_V,
         .Menu = TMenu::Edit,
         .ToolbarGroup = 3,
         .Button = "cmd_EditPaste",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Paste"),
         .Description =
             QT_TRANSLATE_NOOP("Tfrm_Main", "Pastes the clipboard's text into the input"),
         .Glyph = "paste",
         .Handler = [](Tfrm_Main& window) { window.mnu_EditPasteClick(); }},
        {.Id = TCommandId::EditCopyTable,
         .Name = "mnu_EditCopyTable",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "Copy T&able"),
         .Menu = TMenu::Edit,
         .SeparatorBefore = true,
         .Handler =
             [](Tfrm_Main& window) {
                 // Copying the table counts as a finished conversion too and is recorded before
                 // the copy. The Value column's context menu runs this same action, so it records
                 // as well.
                 window.RecordConversion();
                 // The table copy comes after the record, in the same order as the other copy
                 // commands.
                 window.mnu_EditCopyTableClick();
             }},
        {.Id = TCommandId::HistoryList,
         .Name = "mnu_HistoryList",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "History &List..."),
         .Shortcut = Qt::CTRL | Qt::Key_H,
         .Menu = TMenu::History,
         .SeparatorBefore = true,
         .Handler = [](Tfrm_Main& window) { window.mnu_HistoryListClick(); }},
        {.Id = TCommandId::ClearHistory,
         .Name = "mnu_ClearHistory",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "&Clear History"),
         .Menu = TMenu::History,
         .Handler = [](Tfrm_Main& window) { window.mnu_ClearHistoryClick(); }},
        {.Id = TCommandId::CustUnits,
         .Name = "mnu_CustUnits",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "&Units..."),
         .Menu = TMenu::Customize,
         .ToolbarGroup = 4,
         .Button = "cmd_CustUnits",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Custom Units"),
         .Description = QT_TRANSLATE_NOOP("Tfrm_Main", "Adds, changes and removes your own units"),
         .Glyph = "custom-units",
         .Handler = [](Tfrm_Main& window) { ShowCustomUnits(window, &window); }},
        {.Id = TCommandId::CustCategories,
         .Name = "mnu_CustCategories",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "&Categories..."),
         .Menu = TMenu::Customize,
         .ToolbarGroup = 4,
         .Button = "cmd_CustCats",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Custom Categories"),
         .Description =
             QT_TRANSLATE_NOOP("Tfrm_Main", "Adds, renames and removes your own categories"),
         .Glyph = "custom-categories",
         .Handler = [](Tfrm_Main& window) { ShowCustomCategories(window, &window); }},
        {.Id = TCommandId::Calc,
         .Name = "mnu_Calc",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "&Calculator"),
         .Menu = TMenu::Reference,
         .ToolbarGroup = 5,
         .Button = "cmd_Calc",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Calculator"),
         .Description = QT_TRANSLATE_NOOP("Tfrm_Main", "Starts the calculator program"),
         .Glyph = "calculator",
         .Handler = [](Tfrm_Main& window) { window.mnu_CalcClick(); }},
        {.Id = TCommandId::MetricPrefixes,
         .Name = "mnu_MetricPrefixes",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "&Metric Prefixes"),
         .Menu = TMenu::Reference,
         .ToolbarGroup = 5,
         .Button = "cmd_MetricPre",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Metric Prefixes"),
         .Description = QT_TRANSLATE_NOOP("Tfrm_Main", "Shows the table of metric prefixes"),
         .Glyph = "metric-prefixes",
         .Handler = [](Tfrm_Main& window) { window.mnu_MetricPrefixesClick(); }},
        {.Id = TCommandId::Contents,
         .Name = "mnu_Contents",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "&Contents"),
         .Shortcut = Qt::Key_F1,
         .Menu = TMenu::Help,
         .ToolbarGroup = 5,
         .Button = "cmd_Help",
         .Hint = QT_TRANSLATE_NOOP("Tfrm_Main", "Help"),
         .Description = QT_TRANSLATE_NOOP("Tfrm_Main", "Opens the help contents"),
         .Glyph = "help",
         .Handler = [](Tfrm_Main& window) { window.mnu_ContentsClick(); }},
        {.Id = TCommandId::About,
         .Name = "mnu_About",
         .Caption = QT_TRANSLATE_NOOP("Tfrm_Main", "&About..."),
         .Menu = TMenu::Help,
         .SeparatorBefore = true,
         .Handler = [](Tfrm_Main& window) { ShowAbout(&window, window.SettingsFile().Write); }},
    }};
    // The check runs on the constexpr array at compile time, so the table and TCommandId cannot
    // drift apart without breaking the build.
    static_assert(InIdOrder(Commands));
    // CreateActions captures each row by reference in its triggered lambda. That is valid only
    // because the rows live in this static array for the whole run.
    return Commands;
}

}  // namespace quantora
