// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls and commands, named as their objectName, for the window tests: the
// window keeps them private and lets only this reach them.
#pragma once

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace quantora {

class Tfrm_Main;

namespace test {

struct TMainControls {
    QWidget* pan;
    QLineEdit* txt_In;
    QLabel* ico_Arrow;
    QLineEdit* txt_Out;
    QTreeWidget* list_In;
    QTreeWidget* list_Out;
    QComboBox* cmb_PressureIn;
    QComboBox* cmb_PressureOut;
    QLabel* lab_Fractions;
    QTabBar* cat_Select;
    QToolBar* tb_Toolbar;
    QToolButton* cmd_Category;

    QAction* mnu_InvertConversion;
    QAction* mnu_ClearText;
    QAction* mnu_ResetText;
    QAction* mnu_LocateUnit;
    QAction* mnu_LocateCategory;
    QAction* mnu_Preferences;
    QAction* mnu_Exit;
    QAction* mnu_EditCut;
    QAction* mnu_EditCopy;
    QAction* mnu_EditCopyConv;
    QAction* mnu_EditPaste;
    QAction* mnu_CustUnits;
    QAction* mnu_CustCategories;
    QAction* mnu_Calc;
    QAction* mnu_MetricPrefixes;
    QAction* mnu_Contents;
    QAction* mnu_About;
    QAction* act_SortABC;
    QAction* act_AllResults;
};

TMainControls Controls(const Tfrm_Main& window);

}  // namespace test
}  // namespace quantora
