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

#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "ui/Main.h"
#include "ui/MessageBoxes.h"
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
    TIniFile ini;
    const bool read = ini.Load(ToStdString(settingsFiles_.Read));
    const QRect area = screen() != nullptr ? screen()->geometry() : QRect(0, 0, 800, 600);
    const TWindowState state =
        LoadConfig(ini, config_, categories_, defaultFonts_,
                   TScreenSize{area.width(), area.height()}, format_.DecimalChar);
    if (state.IsMaximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        move(state.FormLeft, state.FormTop);
        resize(state.FormWidth, state.FormHeight);
    }
    mainFont_ = state.Font1.Name.empty() ? defaultFonts_.DefaultFont1 : state.Font1;
    tabsFont_ = state.Font2.Name.empty() ? defaultFonts_.DefaultFont2 : state.Font2;
    ApplyFonts();
    // A stored type other than absolute or gauge leaves the selector without a choice.
    const auto pressure = [](int type) { return type == 0 || type == 1 ? type : -1; };
    cmb_PressureIn->setCurrentIndex(pressure(state.PressureInType));
    cmb_PressureOut->setCurrentIndex(pressure(state.PressureOutType));
    ApplySettings();
    show();
    SelectCategory(state.ActiveCategory);
    RestoreToolbar(state.Toolbar);
    settingsLoaded_ = true;
    TellWhatWasNotRead(ini, read);
}

void Tfrm_Main::TellWhatWasNotRead(const TIniFile& ini, bool read) {
    // Said once, here; the save at the end then leaves such a file alone without a word.
    const std::string path = ToStdString(settingsFiles_.Read);
    if (!read) {
        ShowError(this, ToQString(UnreadSettingsText(path)));
    } else if (ini.Truncated()) {
        ShowInformation(this, ToQString(IncompleteSettingsText(path)));
    }
}

void Tfrm_Main::SaveSettings() {
    TWindowState state;
    // A maximized window keeps the bounds it returns to, so they are not lost in the file.
    const QRect bounds = isMaximized() ? normalGeometry() : frameGeometry();
    state.FormLeft = bounds.x();
    state.FormTop = bounds.y();
    state.FormWidth = isMaximized() ? bounds.width() : width();
    state.FormHeight = isMaximized() ? bounds.height() : height();
    state.IsMaximized = isMaximized();
    state.Font1 = mainFont_;
    state.Font2 = tabsFont_;
    state.PressureInType = cmb_PressureIn->currentIndex();
    state.PressureOutType = cmb_PressureOut->currentIndex();
    state.Toolbar = ToolbarPlace();
    // A settings file that cannot be written is no reason to bother the user at exit.
    SaveConfig(ToStdString(settingsFiles_.Write), config_, categories_, state, format_.DecimalChar);
}

void Tfrm_Main::ApplySettings() {
    cat_Select->setVisible(config_.ShowIndexTabs);
    tb_Toolbar->setVisible(config_.ShowToolbar);
    act_SortABC->setChecked(config_.SortUnits);
    act_AllResults->setChecked(config_.ShowAllResults);
    ApplyUnitOrder(config_, categories_);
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
        // Only the colours that differ from the desktop's are set, so the rest follows a change
        // between light and dark.
        QPalette colours;
        const QPalette desktop = palette();
        if (mainFont_.Color != SystemWindowTextColor && mainFont_.Color >= 0) {
            const QColor ink(mainFont_.Color & 0xFF, (mainFont_.Color >> 8) & 0xFF,
                             (mainFont_.Color >> 16) & 0xFF);
            colours.setColor(QPalette::Text, ink);
            colours.setColor(QPalette::WindowText, ink);
        }
        if (control == txt_Out) {
            // The result is read-only: it wears the button face, as a field the user cannot edit.
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                colours.setColor(group, QPalette::Base, desktop.color(group, QPalette::Button));
            }
        }
        control->setPalette(colours);
    }
    cat_Select->setFont(ToQFont(tabsFont_, QApplication::font()));
    FitIndexTabs();
    LayoutWindow();
}

}  // namespace quantora
