// SPDX-License-Identifier: GPL-3.0-or-later
// Small pieces every dialog uses: sorted list boxes, greyed edits, fonts as plain data.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSize>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <tuple>

#include "settings/Config.h"

class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quantora {

// Inserts `text` where a sorted list box keeps it (a to z folded) and returns its row.
int InsertSorted(QListWidget* list, const QString& text);

// Runs `action` on every double-click in `list`: on an entry, and on the empty part below the
// entries too.
void OnDoubleClick(QListWidget* list, std::function<void()> action);

// The row of the selected entry, or -1 when no entry is selected.
[[nodiscard]] int SelectedRow(const QListWidget* list);
// The text of the selected entry, or an empty text.
[[nodiscard]] QString SelectedText(const QListWidget* list);
// Removes the selected entry and selects the entry now at its place, or the last one, without
// telling the list's observers.
void RemoveSelected(QListWidget* list);
// Gives the selected entry `text`, moves it where the sorted list keeps it and keeps it selected,
// without telling the list's observers.
void RenameSelected(QListWidget* list, const QString& text);

// Enables or disables `widget` and paints it in the window colour or the button-face colour.
void SetGreyed(QWidget* widget, bool greyed);

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& text);

// Fixes a dialog at its layout's size, at least the size it was designed at (pixels of a 96-dpi
// screen) and wide enough for the window manager to show its whole title beside the caption's
// buttons (a translated title is often longer than the dialog's content).
void FixDialogSize(QDialog* dialog, QSize designed);

// The OK, Cancel and Help buttons of a dialog, in this order: OK is the default button and
// Cancel closes the dialog unaccepted; the dialog connects OK and Help and lays them out.
std::tuple<QPushButton*, QPushButton*, QPushButton*> MakeDialogButtons(QDialog* dialog);
// An edit for a name of at most 50 characters, reached through `buddy`'s accelerator.
QLineEdit* MakeNameEdit(QWidget* parent, const char* objectName, QLabel* buddy);
QLabel* MakeLabel(QWidget* parent, const char* objectName, const QString& text);
// A list box with the name and the description screen readers announce.
QListWidget* MakeListBox(QWidget* parent, const char* objectName, const QString& accessibleName,
                         const QString& description);
// A bold label that heads a group of controls.
QLabel* MakeHeading(QWidget* parent, const char* objectName, const QString& text);
QCheckBox* MakeCheck(QWidget* parent, const char* objectName, const QString& text);
QRadioButton* MakeOption(QWidget* parent, const char* objectName, const QString& text);

// Fonts between the settings (points, colour code) and the toolkit. The toolkit's font takes what
// the settings do not say (hinting, stretch, ...) from `base`.
QFont ToQFont(const TFontData& font, const QFont& base);
QFont ToQFont(const TFontData& font);
TFontData FromQFont(const QFont& font, std::int32_t color);
// The colour of a stored font colour code (0x00BBGGRR); nothing for the desktop's text colour.
[[nodiscard]] std::optional<QColor> FontColour(std::int32_t code);
std::int32_t FontColourCode(const QColor& colour);
// Paints `roles` of `colours` in the colour of the code; the desktop's text colour leaves them
// as they are.
void SetFontColour(QPalette& colours, std::int32_t code,
                   std::initializer_list<QPalette::ColorRole> roles);
// Gives a control the font and colour of `font`; its "fontColor" property keeps the code.
void ApplyFont(QWidget* control, const TFontData& font);

}  // namespace quantora
