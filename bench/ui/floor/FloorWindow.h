// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the window's figures: Qt alone with the same kinds of widgets as Quantora's window
// (a menu bar, a toolbar of icon buttons, two line edits, an arrow label, two unit lists, two
// hidden combo boxes, a tab bar) and no conversion. Typing in the input copies it to the result
// and repaints the result list's Value column once, the least a converter's keystroke can cost.
#pragma once

#include <QMainWindow>

class QLineEdit;
class QTabBar;
class QToolBar;
class QTreeWidget;

class TFloorWindow : public QMainWindow {
  public:
    // `units` rows in each list; the second list has a Value column of fixed texts.
    explicit TFloorWindow(int units);

    // What the converter window shows beyond the kinds of widgets: a tab for each of `tabs`
    // categories below the lists, and its default fonts (Verdana 9 points in the edits and lists,
    // Tahoma 8 points on the tabs, Tahoma 11 pixels in the toolbar), which fontconfig may have to
    // stand in for.
    void ShowTabsAndFonts(int tabs);

    QLineEdit* Input = nullptr;
    QLineEdit* Output = nullptr;
    QTreeWidget* Units = nullptr;
    QTreeWidget* Results = nullptr;

  private:
    QToolBar* toolbar_ = nullptr;
    QTabBar* tabs_ = nullptr;
};
