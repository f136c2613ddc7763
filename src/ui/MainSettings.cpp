// Start-up and shut-down with the settings file, and pushing the settings into the window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "ui/Main.h"
#include "ui/QtBridge.h"

namespace quantora {
namespace {

QFont ToQFont(const TFontData& data, const QFont& base) {
    QFont font = base;
    font.setFamily(ToQString(data.Name));
    if (data.Size > 0) {
        font.setPointSize(data.Size);
    }
    font.setBold(data.Bold);
    font.setItalic(data.Italic);
    return font;
}

}  // namespace

void Tfrm_Main::LoadSettings() {
    ApplyFonts();
    const QRect screenArea =
        screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
    setGeometry(screenArea.x() + static_cast<int>(screenArea.width() * 0.04),
                screenArea.y() + static_cast<int>(screenArea.height() * 0.04),
                static_cast<int>(screenArea.width() * 0.8),
                static_cast<int>(screenArea.height() * 0.8));
    ApplySettings();
    show();
    SelectCategory({});
    settingsLoaded_ = true;
}

void Tfrm_Main::SaveSettings() {}

void Tfrm_Main::ApplySettings() {
    cat_Select->setVisible(config_.ShowIndexTabs);
    tb_Toolbar->setVisible(config_.ShowToolbar);
    act_SortABC->setChecked(config_.SortUnits);
    act_AllResults->setChecked(config_.ShowAllResults);
    if (categories_.UnitsSorted != config_.SortUnits) {
        categories_.SortAllUnits(config_.SortUnits);
    }
    ReloadCategory();
    LayoutWindow();
    FitIndexTabs();
}

void Tfrm_Main::SetMainFont(const TFontData& font) {
    mainFont_ = font;
    ApplyFonts();
}

void Tfrm_Main::SetTabsFont(const TFontData& font) {
    tabsFont_ = font;
    ApplyFonts();
}

void Tfrm_Main::ApplyFonts() {
    const QFont main = ToQFont(mainFont_, QApplication::font());
    for (QWidget* control :
         {static_cast<QWidget*>(txt_In), static_cast<QWidget*>(txt_Out),
          static_cast<QWidget*>(list_In), static_cast<QWidget*>(list_Out),
          static_cast<QWidget*>(cmb_PressureIn), static_cast<QWidget*>(cmb_PressureOut),
          static_cast<QWidget*>(lab_Fractions)}) {
        control->setFont(main);
        QPalette colours = control->palette();
        if (mainFont_.Color != SystemWindowTextColor && mainFont_.Color >= 0) {
            const QColor ink(mainFont_.Color & 0xFF, (mainFont_.Color >> 8) & 0xFF,
                             (mainFont_.Color >> 16) & 0xFF);
            colours.setColor(QPalette::Text, ink);
            colours.setColor(QPalette::WindowText, ink);
        } else {
            colours = QApplication::palette(control);
        }
        if (control == txt_Out) {
            // The result is read-only: it wears the button face, as a field the user cannot edit.
            colours.setColor(QPalette::Base, colours.color(QPalette::Button));
        }
        control->setPalette(colours);
    }
    cat_Select->setFont(ToQFont(tabsFont_, QApplication::font()));
    FitIndexTabs();
    LayoutWindow();
}

}  // namespace quantora
