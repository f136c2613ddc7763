// Small pieces every dialog uses: sorted list boxes, greyed edits, fonts as plain data.
#pragma once

#include <QFont>
#include <QString>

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
// Gives a label the font and colour of `font`.
void ApplyFontToLabel(QLabel* label, const TFontData& font);

}  // namespace quantora
