// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shut-down with the settings file, and pushing the settings into the window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "settings/AtomicFile.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "settings/WindowPlacement.h"
#include "ui/common/DialogSupport.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/QtBridge.h"
#include "ui/window/Main.h"
#include "ui/window/PressureSelector.h"

namespace quantora {
namespace {

// A Wayland compositor places windows itself and tells a window nothing of its place: the place
// read from the file is then neither applied nor overwritten with the zeros the window reports.
bool CanPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

void Tfrm_Main::LoadSettings() {
    RemoveStaleTemporaries(ToStdString(settingsFiles_.Write));
    TIniFile ini;
    const bool read = ini.Load(ToStdString(settingsFiles_.Read));
    const QRect area = screen() != nullptr ? screen()->geometry() : QRect(0, 0, 800, 600);
    const TWindowState state =
        session_.ReadSettings(ini, TScreenSize{area.width(), area.height()}, format_.DecimalChar);
    storedPlace_ = QPoint(state.FormLeft, state.FormTop);
    PlaceOnScreen(TBounds{state.FormLeft, state.FormTop, state.FormWidth, state.FormHeight});
    if (state.IsMaximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    mainFont_ = state.Font1.Name.empty() ? defaultFonts_.DefaultFont1 : state.Font1;
    tabsFont_ = state.Font2.Name.empty() ? defaultFonts_.DefaultFont2 : state.Font2;
    ApplyFonts();
    SelectPressureType(*cmb_PressureIn, PressureSelection(state.PressureInType));
    SelectPressureType(*cmb_PressureOut, PressureSelection(state.PressureOutType));
    history_ = state.History;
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

void Tfrm_Main::PlaceOnScreen(const TBounds& stored) {
    std::vector<TBounds> screens;
    QList<QScreen*> all = QGuiApplication::screens();
    // The primary screen first: a window on none of them opens there.
    all.removeOne(QGuiApplication::primaryScreen());
    all.prepend(QGuiApplication::primaryScreen());
    for (const QScreen* each : all) {
        if (each != nullptr) {
            const QRect area = each->availableGeometry();
            screens.push_back({area.x(), area.y(), area.width(), area.height()});
        }
    }
    // The stored left and top are the frame's, the size is the inside's: the frame has to fit.
    // Before the window is first shown the window manager has not told its frame yet (and the
    // native window is not made early for it: then it would be placed by its inside): a caption
    // and borders as the style draws them stand in.
    QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) {
        const int border = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        frame = QMargins(border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border,
                         border);
    }
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // Stored sizes reach the limits of int: the frame is added without overflowing.
    const auto withFrame = [](int size, int frameSize) {
        return static_cast<int>(std::min<long long>(static_cast<long long>(size) + frameSize,
                                                    std::numeric_limits<int>::max()));
    };
    const TBounds fitted =
        FitOnScreens(TBounds{stored.Left, stored.Top, withFrame(stored.Width, frameWidth),
                             withFrame(stored.Height, frameHeight)},
                     screens, minimumWidth() + frameWidth, minimumHeight() + frameHeight);
    if (CanPlaceWindows()) {
        move(fitted.Left, fitted.Top);
    }
    resize(fitted.Width - frameWidth, fitted.Height - frameHeight);
    normalBounds_ = QRect(fitted.Left, fitted.Top, width(), height());
}

void Tfrm_Main::RememberNormalBounds() {
    // Qt's own normal geometry is the inside's, while the window is placed by its frame: kept
    // here in one way for both states, a session that ends maximized moves the window nowhere.
    const Qt::WindowStates away = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    if (isVisible() && (windowState() & away) == 0) {
        normalBounds_ = QRect(pos(), size());
    }
}

void Tfrm_Main::SaveSettings(bool mayAsk) {
    TWindowState state;
    // A maximized window keeps the bounds it returns to, so they are not lost in the file.
    RememberNormalBounds();
    const QPoint place = CanPlaceWindows() ? normalBounds_.topLeft() : storedPlace_;
    state.FormLeft = place.x();
    state.FormTop = place.y();
    state.FormWidth = normalBounds_.width();
    state.FormHeight = normalBounds_.height();
    state.IsMaximized = isMaximized();
    state.Font1 = mainFont_;
    state.Font2 = tabsFont_;
    state.PressureInType = StoredPressureType(PressureInType());
    state.PressureOutType = StoredPressureType(PressureOutType());
    state.Toolbar = ToolbarPlace();
    // A conversion left standing until the end was finished too.
    if (stood_ && config_.KeepHistory) {
        history_.Add(standing_);
        stood_ = false;
    }
    state.History = history_;
    // A settings file that cannot be written is no reason to bother the user at exit. One that
    // would grow too large to be read is said once: the user can make room in it, and until then
    // every save is refused alike.
    const std::string path = ToStdString(settingsFiles_.Write);
    if (SaveConfig(path, config_, categories_, state, format_.DecimalChar,
                   &session_.CustomDataAtStart) == TSaveResult::TooLarge &&
        !toldSaveRefused_) {
        toldSaveRefused_ = true;
        if (mayAsk) {
            ShowError(this, ToQString(TooLargeSettingsText(path)));
        } else {
            std::fprintf(stderr, "quantora: %s\n", TooLargeSettingsText(path).c_str());
        }
    }
}

void Tfrm_Main::ApplySettings() {
    if (!config_.KeepHistory) {
        history_.Clear();
        stood_ = false;
    }
    HistoryChanged();
    cat_Select->setVisible(config_.ShowIndexTabs);
    tb_Toolbar->setVisible(config_.ShowToolbar);
    Action(TCommandId::SortABC)->setChecked(config_.SortUnits);
    Action(TCommandId::AllResults)->setChecked(config_.ShowAllResults);
    session_.ApplyPreferences();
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

void Tfrm_Main::ShowListFocus(QTreeWidget* list) {
    // The window is active for both lists, so both would show their selection alike: the one
    // without the focus shows it paler, so the keyboard's place is seen.
    const QPalette& desktop = palette();
    QPalette colours = list->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor highlight = desktop.color(group, QPalette::Highlight);
        const QColor base = desktop.color(group, QPalette::Base);
        const QColor pale = QColor::fromRgbF((highlight.redF() + 2 * base.redF()) / 3,
                                             (highlight.greenF() + 2 * base.greenF()) / 3,
                                             (highlight.blueF() + 2 * base.blueF()) / 3);
        const bool focused = list->hasFocus();
        colours.setColor(group, QPalette::Highlight, focused ? highlight : pale);
        colours.setColor(group, QPalette::HighlightedText,
                         focused ? desktop.color(group, QPalette::HighlightedText)
                                 : colours.color(group, QPalette::Text));
    }
    list->setPalette(colours);
}

void Tfrm_Main::ApplyFonts() {
    const QFont main = ToQFont(mainFont_, QApplication::font());
    for (QWidget* control :
         {static_cast<QWidget*>(txt_In), static_cast<QWidget*>(txt_Out),
          static_cast<QWidget*>(list_In), static_cast<QWidget*>(list_Out),
          static_cast<QWidget*>(cmb_PressureIn), static_cast<QWidget*>(cmb_PressureOut),
          static_cast<QWidget*>(lab_Fractions), static_cast<QWidget*>(lab_Compound)}) {
        control->setFont(main);
        // Only the colours that differ from the desktop's are set, so the rest follows a change
        // between light and dark.
        QPalette colours;
        const QPalette desktop = palette();
        SetFontColour(colours, mainFont_.Color, {QPalette::Text, QPalette::WindowText});
        if (control == txt_Out) {
            // The result is read-only: it wears the button face, as a field the user cannot edit.
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                colours.setColor(group, QPalette::Base, desktop.color(group, QPalette::Button));
            }
        }
        control->setPalette(colours);
    }
    ShowListFocus(list_In);
    ShowListFocus(list_Out);
    // The scroll bars of the lists would take the text colour for their arrows: they keep the
    // desktop's.
    QPalette desktopInk;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
            desktopInk.setColor(group, role, palette().color(group, role));
        }
    }
    for (const QTreeWidget* list :
         {static_cast<QTreeWidget*>(list_In), static_cast<QTreeWidget*>(list_Out)}) {
        list->verticalScrollBar()->setPalette(desktopInk);
        list->horizontalScrollBar()->setPalette(desktopInk);
    }
    cat_Select->setFont(ToQFont(tabsFont_, QApplication::font()));
    QPalette tabColours;
    SetFontColour(tabColours, tabsFont_.Color, {QPalette::WindowText, QPalette::ButtonText});
    cat_Select->setPalette(tabColours);
    FitIndexTabs();
    LayoutWindow();
}

}  // namespace quantora
