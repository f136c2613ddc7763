// SPDX-License-Identifier: GPL-3.0-or-later
// Custom Categories: lists the user's own categories; adds, renames and removes them.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace quantora {

class TMainWindowHost;

class Tfrm_CustCats : public QDialog {
    Q_OBJECT

  public:
    Tfrm_CustCats(TMainWindowHost& host, QWidget* parent);

    // The Custom Units dialog opened over this one calls it after it adds or removes units.
    void ShowStats();

    void lst_CustCatsClick();
    void lst_CustCatsDblClick();
    void cmd_AddClick();
    void cmd_ModifyClick();
    void cmd_RemoveClick();
    void cmd_UnitsClick();
    void cmd_HelpClick();

    QLabel* lab_Name;
    QListWidget* lst_CustCats;
    QLabel* lab_Stats;
    QPushButton* cmd_Add;
    QPushButton* cmd_Modify;
    QPushButton* cmd_Remove;
    QPushButton* cmd_Units;
    QPushButton* cmd_Help;
    QPushButton* cmd_Close;

  private:
    TMainWindowHost& host_;
};

}  // namespace quantora
