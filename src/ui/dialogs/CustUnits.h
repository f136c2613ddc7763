// SPDX-License-Identifier: GPL-3.0-or-later
// Custom Units: lists the user's own units of the category shown in the main window.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quantora {

class TMainWindowHost;
class TUnits;
class Tfrm_CustCats;

class Tfrm_CustUnits : public QDialog {
    Q_OBJECT

  public:
    // `custCats` is the Custom Categories dialog when this one is opened over it.
    Tfrm_CustUnits(TMainWindowHost& host, Tfrm_CustCats* custCats, QWidget* parent);

    // Fills the list for the category now current in the main window.
    void Refresh();

    void cmb_CategoriesChange();
    void lst_CustUnitsClick();
    void lst_CustUnitsDblClick();
    void cmd_AddClick();
    void cmd_ModifyClick();
    void cmd_RemoveClick();
    void cmd_HelpClick();
    void ShowStats();

    QLabel* lab_Name;
    QLabel* lab_CatName;
    QComboBox* cmb_Categories;
    QListWidget* lst_CustUnits;
    QLabel* lab_Stats;
    QPushButton* cmd_Add;
    QPushButton* cmd_Modify;
    QPushButton* cmd_Remove;
    QPushButton* cmd_Help;
    QPushButton* cmd_Close;

  private:
    TUnits* Current() const;
    void ShowCategoryStats();

    TMainWindowHost& host_;
    Tfrm_CustCats* custCats_;
};

}  // namespace quantora
