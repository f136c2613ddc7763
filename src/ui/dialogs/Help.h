// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: a contents list and one page per topic, compiled into the program.
#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace quantora {

// Help topics: the contents, the dialogs (28 to 37) and the metric prefixes.
enum THelpContext : int {
    HelpContents = 0,
    HelpLocateUnit = 28,
    HelpLocateCategory = 29,
    HelpPreferencesGeneral = 30,
    HelpPreferencesFormat = 31,
    HelpPreferencesFonts = 32,
    HelpPreferencesOrder = 33,
    HelpAddUnit = 34,
    HelpCustomUnits = 35,
    HelpAddCategory = 36,
    HelpCustomCategories = 37,
    HelpMetricPrefixes = 40,
};

// Opens the help window at `context` (an unknown context opens the contents), in front and
// usable also while a modal dialog is open; it stays open when that dialog closes.
void ShowHelp(QWidget* asking, int context);

// The help window's size on a screen whose available area is `available`.
QSize HelpWindowSize(const QSize& available);

// The resource page of a context (the contents page for an unknown one).
QString HelpPage(int context);

}  // namespace quantora
