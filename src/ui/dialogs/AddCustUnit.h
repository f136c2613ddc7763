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
    enum class TMode { Add, Modify, BaseUnit };

    // `ownName` is the unit being modified (empty when adding).
    Tfrm_AddCustUnit(TMode mode, const TUnits& category, TParser& parser,
                     const std::string& decimalChar, const std::string& ownName, QWidget* parent);

    TMode Mode() const { return mode_; }
    // Only the name is edited: the first unit of an empty category, or the only unit.
    void SetBaseUnitMode();
    // Shows the unit's size being modified: one unit is `value` units of the unit box's entry
    // `referenceRow`.
    void SetSize(int referenceRow, const std::string& value);

    std::string UnitName() const;
    std::string ReferenceName() const;
    // The factor worked out when OK was accepted: 1 for a base unit.
    long double Factor() const { return factor_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void IsOk();
    void cmd_OKClick();
    void cmd_HelpClick();

    QLabel* lab_Name = nullptr;
    QLineEdit* txt_Name = nullptr;
    QLabel* lab_Value = nullptr;
    QLineEdit* txt_Val = nullptr;
    QComboBox* cmb_Unit = nullptr;
    QPushButton* cmd_OK = nullptr;
    QPushButton* cmd_Cancel = nullptr;
    QPushButton* cmd_Help = nullptr;

    TMode mode_;
    const TUnits& category_;
    TParser& parser_;
    std::string decimalChar_;
    std::string ownName_;
    long double factor_ = 1;
};

}  // namespace quantora
