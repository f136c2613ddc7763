// The help window: contents list and one page per topic.
#pragma once

class QWidget;

namespace quantora {

// Help topics of the dialogs and the metric prefixes page.
enum THelpContext : int {
    HelpContents = 0,
    HelpMetricPrefixes = 40,
};

// Opens the help window at `context` (28 to 37 for the dialogs, 40 for the metric prefixes,
// HelpContents for the contents list).
void ShowHelp(QWidget* parent, int context);

}  // namespace quantora
