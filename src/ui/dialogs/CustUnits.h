// SPDX-License-Identifier: GPL-3.0-or-later
// Custom Units: lists the user's own units of the category shown in the main window.
#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quantora {

class TCustUnitsHost;
class TUnits;

class Tfrm_CustUnits : public QDialog {
    Q_OBJECT

  public:
    // `unitsChanged` is called after units were added or removed, for the dialog this one was
    // opened over (Custom Categories shows the count of units).
    Tfrm_CustUnits(TCustUnitsHost& host, QWidget* parent, std::function<void()> unitsChanged = {});

    // Another category chosen in the category box: the main window shows it, the list its units.
    void cmb_CategoriesChange();

  private:
    // The category now current in the main window, or nothing.
    TUnits* Current() const;
    // Fills the list for the category now current in the main window.
    void Refresh();
    void ShowStats();
    void lst_CustUnitsClick();
    void lst_CustUnitsDblClick();
    void cmd_AddClick();
    void cmd_ModifyClick();
    void cmd_RemoveClick();
    void cmd_HelpClick();

    QLabel* lab_Name = nullptr;
    QLabel* lab_CatName = nullptr;
    QComboBox* cmb_Categories = nullptr;
    QListWidget* lst_CustUnits = nullptr;
    QLabel* lab_Stats = nullptr;
    QPushButton* cmd_Add = nullptr;
    QPushButton* cmd_Modify = nullptr;
    QPushButton* cmd_Remove = nullptr;
    QPushButton* cmd_Help = nullptr;
    QPushButton* cmd_Close = nullptr;

    TCustUnitsHost& host_;
    std::function<void()> unitsChanged_;
};

}  // namespace quantora
