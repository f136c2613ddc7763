// The help window: a contents list and one page per topic, compiled into the program.
#pragma once

#include <QString>

class QWidget;

namespace quantora {

// Help topics of the main window. The dialogs open their own pages by number: 28 Locate Unit,
// 29 Locate Category, 30 to 33 the Preferences pages (General, Result Format, Fonts, Category
// Order), 34 adding a custom unit, 35 Custom Units, 36 adding a custom category, 37 Custom
// Categories.
enum THelpContext : int {
    HelpContents = 0,
    HelpMetricPrefixes = 40,
};

// Opens the help window at `context`; an unknown context opens the contents.
void ShowHelp(QWidget* parent, int context);

// The resource page of a context (the contents page for an unknown one).
QString HelpPage(int context);

}  // namespace quantora
