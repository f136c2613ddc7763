// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences: general options, result format, fonts and the category order.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <array>
#include <utility>

#include "engine/Format.h"
#include "settings/Config.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace quantora {

class TSetupHost;

class Tfrm_Setup : public QDialog {
    Q_OBJECT

  public:
    // Fills the pages from the settings and the main window.
    Tfrm_Setup(TSetupHost& host, QWidget* parent);

    // After OK: writes everything back and shows it in the main window.
    void Apply();

    // Whether the category order was touched since the dialog was filled.
    bool OrderTouched() const { return orderTouched_; }
    // A font picked in the font dialog, as the sample label takes it.
    void SetChosenFont(QLabel* label, QFont font);
    // A program picked in the file dialog.
    void SetCalcProgram(const QString& path);

  private:
    QWidget* BuildGeneralPage();
    QWidget* BuildResultPage();
    QWidget* BuildFontsPage();
    QWidget* BuildOrderPage();
    void ChooseFont(QLabel* label);
    void ChooseColour(QLabel* label);
    // A colour picked in the colour dialog, as the sample label takes it.
    void SetChosenColour(QLabel* label, const QColor& colour);
    // The font and colour the sample label shows.
    TFontData ChosenFont(const QLabel* label) const;
    // The order list shows the categories in the font and colour of the text fields.
    void ShowFont1InTheOrderList();
    void MoveCategory(int step);
    int CheckedFormat() const;
    // The check boxes of the switch preferences, each with its field.
    std::array<std::pair<QCheckBox*, bool TQXConfig::*>, 7> Switches() const;

    void opt_ResultClick();
    void UpdatePreview();
    void cmd_Font1Click();
    void cmd_Font2Click();
    void cmd_Color1Click();
    void cmd_Color2Click();
    void cmd_Reset1Click();
    void cmd_Reset2Click();
    void lst_CategoriesClick();
    void cmd_UpClick();
    void cmd_DownClick();
    void cmd_SortClick();
    void cmd_ResetClick();
    void chk_SortCatsClick();
    void opt_CalcOtherClick();
    void cmd_BrowseClick();
    void cmd_OKClick();
    void cmd_HelpClick();

    QTabWidget* tab_Tabs = nullptr;
    QCheckBox* chk_ShowTB = nullptr;
    QCheckBox* chk_CatSelect = nullptr;
    QCheckBox* chk_AllResults = nullptr;
    QCheckBox* chk_SortUnits = nullptr;
    QCheckBox* chk_SortCats = nullptr;
    QCheckBox* chk_KeepHistory = nullptr;
    QCheckBox* chk_InchFractions = nullptr;
    QRadioButton* opt_CalcDefault = nullptr;
    QRadioButton* opt_CalcOther = nullptr;
    QLineEdit* txt_CalcOther = nullptr;
    QPushButton* cmd_Browse = nullptr;
    std::array<QRadioButton*, ResultFormats.size()> opt_Result{};
    QSpinBox* spin_Decimal = nullptr;
    QLabel* lab_Sample = nullptr;
    QLabel* lab_Font1 = nullptr;
    QLabel* lab_Font2 = nullptr;
    QPushButton* cmd_Reset1 = nullptr;
    QPushButton* cmd_Font1 = nullptr;
    QPushButton* cmd_Reset2 = nullptr;
    QPushButton* cmd_Font2 = nullptr;
    QPushButton* cmd_Color1 = nullptr;
    QPushButton* cmd_Color2 = nullptr;
    QListWidget* lst_Categories = nullptr;
    QPushButton* cmd_Up = nullptr;
    QPushButton* cmd_Down = nullptr;
    QPushButton* cmd_Sort = nullptr;
    QPushButton* cmd_Reset = nullptr;
    QPushButton* cmd_OK = nullptr;
    QPushButton* cmd_Cancel = nullptr;
    QPushButton* cmd_Help = nullptr;

    TSetupHost& host_;
    bool orderTouched_ = false;
};

}  // namespace quantora
