// The floor of the window's figures: Qt alone with the same kinds of widgets as Quantora's window
// (a menu bar, a toolbar of icon buttons, two line edits, an arrow label, two unit lists, two
// hidden combo boxes, a tab bar) and no conversion. Typing in the input copies it to the result
// and repaints the result list's Value column once, the least a converter's keystroke can cost.
#pragma once

#include <QMainWindow>

class QLineEdit;
class QTreeWidget;

class TFloorWindow : public QMainWindow {
  public:
    // `units` rows in each list; the second list has a Value column of fixed texts.
    explicit TFloorWindow(int units);

    QLineEdit* Input = nullptr;
    QLineEdit* Output = nullptr;
    QTreeWidget* Units = nullptr;
    QTreeWidget* Results = nullptr;
};
