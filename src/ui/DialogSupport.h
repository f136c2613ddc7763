// Small pieces every dialog uses: sorted list boxes, greyed edits, fonts as plain data.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

#include "settings/Config.h"

class QCheckBox;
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

// After the selected row was deleted: the row now at the same place, or the last one.
void SelectAfterRemoval(QListWidget* list, int removedRow);

// Enables or disables `widget` and paints it in the window colour or the button-face colour.
void SetGreyed(QWidget* widget, bool greyed);

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& text);
// An edit for a name of at most 50 characters, reached through `buddy`'s accelerator.
QLineEdit* MakeNameEdit(QWidget* parent, const char* objectName, QLabel* buddy);
QLabel* MakeLabel(QWidget* parent, const char* objectName, const QString& text);
// A bold label that heads a group of controls.
QLabel* MakeHeading(QWidget* parent, const char* objectName, const QString& text);
QCheckBox* MakeCheck(QWidget* parent, const char* objectName, const QString& text);
QRadioButton* MakeOption(QWidget* parent, const char* objectName, const QString& text);

// Fonts between the settings (points, colour code) and the toolkit.
QFont ToQFont(const TFontData& font);
TFontData FromQFont(const QFont& font, std::int32_t color);
// The colour of a stored font colour code (0x00BBGGRR); nothing for the desktop's text colour.
std::optional<QColor> FontColour(std::int32_t code);
std::int32_t FontColourCode(const QColor& colour);
// Gives a control the font and colour of `font`; its "fontColor" property keeps the code.
void ApplyFont(QWidget* control, const TFontData& font);

}  // namespace quantora
