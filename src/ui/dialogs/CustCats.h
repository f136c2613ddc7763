// SPDX-License-Identifier: GPL-3.0-or-later
// Custom Categories: lists the user's own categories; adds, renames and removes them.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace quantora {

class TCustCatsHost;

class Tfrm_CustCats : public QDialog {
    Q_OBJECT

  public:
    Tfrm_CustCats(TCustCatsHost& host, QWidget* parent);

  private:
    // The count of units of the selected category; Custom Units changes it too.
    void ShowStats();
    void lst_CustCatsClick();
    void lst_CustCatsDblClick();
    void cmd_AddClick();
    void cmd_ModifyClick();
    void cmd_RemoveClick();
    void cmd_UnitsClick();
    void cmd_HelpClick();

    QLabel* lab_Name = nullptr;
    QListWidget* lst_CustCats = nullptr;
    QLabel* lab_Stats = nullptr;
    QPushButton* cmd_Add = nullptr;
    QPushButton* cmd_Modify = nullptr;
    QPushButton* cmd_Remove = nullptr;
    QPushButton* cmd_Units = nullptr;
    QPushButton* cmd_Help = nullptr;
    QPushButton* cmd_Close = nullptr;

    TCustCatsHost& host_;
};

}  // namespace quantora
