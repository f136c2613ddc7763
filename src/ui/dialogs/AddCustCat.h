// SPDX-License-Identifier: GPL-3.0-or-later
// Add/Rename Custom Category: asks for one category name.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quantora {

class Tfrm_AddCustCat : public QDialog {
    Q_OBJECT

  public:
    enum class TMode { Add, Rename };

    // `names` are every category's name; `ownName` is the present name in rename mode.
    Tfrm_AddCustCat(TMode mode, std::vector<std::string> names, const std::string& ownName,
                    QWidget* parent);

    std::string CategoryName() const;

  private:
    void IsOk();
    void cmd_OKClick();
    void cmd_HelpClick();

    QLabel* lab_Name = nullptr;
    QLineEdit* txt_Name = nullptr;
    QPushButton* cmd_OK = nullptr;
    QPushButton* cmd_Cancel = nullptr;
    QPushButton* cmd_Help = nullptr;

    TMode mode_;
    std::vector<std::string> names_;
    std::string ownName_;
};

}  // namespace quantora
