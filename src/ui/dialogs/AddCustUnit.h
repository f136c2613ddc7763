// SPDX-License-Identifier: GPL-3.0-or-later
// Add/Modify Custom Unit: a name and a size given as "one of these units is equal to v units R".
#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quantora {

class TParser;
class TUnits;

class Tfrm_AddCustUnit : public QDialog {
    Q_OBJECT

  public:
    enum TMode { AddMode = -999, ModifyMode = -998, BaseUnitMode = -997 };

    // `ownName` is the unit being modified (empty when adding).
    Tfrm_AddCustUnit(TMode mode, const TUnits& category, TParser& parser,
                     const std::string& decimalChar, const std::string& ownName, QWidget* parent);

    TMode Mode() const { return mode_; }
    // Only the name is edited: the first unit of an empty category, or the only unit.
    void SetBaseUnitMode();

    std::string UnitName() const;
    std::string ReferenceName() const;
    // The factor worked out when OK was accepted: 1 for a base unit.
    long double Factor() const { return factor_; }

    void IsOk();
    void cmd_OKClick();
    void cmd_HelpClick();

    QLabel* lab_Name;
    QLineEdit* txt_Name;
    QLabel* lab_Value;
    QLineEdit* txt_Val;
    QComboBox* cmb_Unit;
    QPushButton* cmd_OK;
    QPushButton* cmd_Cancel;
    QPushButton* cmd_Help;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TMode mode_;
    const TUnits& category_;
    TParser& parser_;
    std::string decimalChar_;
    std::string ownName_;
    long double factor_ = 1;
};

}  // namespace quantora
