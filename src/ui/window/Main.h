// SPDX-License-Identifier: GPL-3.0-or-later
// The converter window: one category at a time, live conversion on every change. The window
// shows the core's state (registry, category order, settings); the rules live in the core.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <optional>
#include <span>
#include <string>

#include "engine/Converter.h"
#include "engine/Parser.h"
#include "registry/Registry.h"
#include "settings/Config.h"
#include "settings/History.h"
#include "settings/Session.h"
#include "settings/SettingsFile.h"
#include "settings/WindowPlacement.h"
#include "ui/app/SettingsPath.h"
#include "ui/dialogs/MainWindowHost.h"
#include "ui/window/IndexTabs.h"
#include "ui/window/ResultList.h"

class QComboBox;
class QKeyEvent;
class QMoveEvent;
class QResizeEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QTimer;
class QToolButton;
class QTreeWidget;
class QAction;

namespace quantora {

struct TCommand;
struct TMenuEntry;

class Tfrm_Main : public QMainWindow, public TMainWindowHost, private TCategoryTabsObserver {
    Q_OBJECT

  public:
    // The window reads `files.Read` at start and writes `files.Write` when it ends.
    explicit Tfrm_Main(const TSettingsFiles& files, QWidget* parent = nullptr);
    ~Tfrm_Main() override;

    // TMainWindowHost
    TCategories& Categories() override { return categories_; }
    TQXConfig& Config() override { return config_; }
    void LoadCategory(int categoryIndex) override;
    void SelectCategory(const std::string& name) override;
    void ApplySettings() override;
    void MainChange() override;
    void FitCategoryButton() override;
    void SelectSourceUnit(const std::string& unitName) override;
    std::optional<TPressureType> PressureInType() const override;
    std::optional<TPressureType> PressureOutType() const override;
    TFontData MainFont() const override { return mainFont_; }
    void SetMainFont(const TFontData& font) override;
    TFontData TabsFont() const override { return tabsFont_; }
    void SetTabsFont(const TFontData& font) override;
    const TDefaultFonts& DefaultFonts() const override { return defaultFonts_; }
    // The evaluator and the result format the window converts with (the dialogs use them too).
    TParser& Parser() override { return parser_; }
    TNumberFormat ResultFormat() const override;

    // Category selection.
    void ShowCategoryTab(int tabIndex);
    void ReloadCategory();
    void SortCategoryTabs();
    void BuildCategoryMenu();
    QMenu* CategoryMenu() const { return categoryMenu_; }

    // Layout.
    void LayoutWindow();
    void FitIndexTabs();

    // Commands of the menu and the toolbar.
    void UpdateEditCommands();
    void mnu_InvertConversionClick();
    void mnu_ClearTextClick();
    void mnu_ResetTextClick();
    void mnu_EditCutClick();
    void mnu_EditCopyClick();
    void mnu_EditCopyConvClick();
    void mnu_EditPasteClick();
    void cmd_SortABCClick();
    void cmd_AllResultsClick();
    void mnu_CalcClick();
    void mnu_ContentsClick();
    void mnu_MetricPrefixesClick();
    void mnu_EditCopyTableClick();

    // The history of finished conversions (MainHistory.cpp).
    const THistory& History() const { return history_; }
    // The conversion shown is finished: it goes into the history (Invert, a copy).
    void RecordConversion();
    // Shows the category, units and input of `entry`.
    void RestoreConversion(const THistoryEntry& entry);
    void mnu_HistoryListClick();
    void mnu_ClearHistoryClick();

    // Brings the window to the front, restored if minimized (a second start asked for it).
    void BringToFront();
    // Shows the conversion `text` names (ConversionText), as the desktop's search asks; a text
    // that names no shown category is passed over.
    void OpenOnConversion(const std::string& text);
    // Writes the catalogue dump through the save dialog.
    void DumpCatalogue(bool withValues);

    const TSettingsFiles& SettingsFile() const { return settingsFiles_; }
    // Pixels of a 96-dpi screen scaled to this screen.
    int Scaled(int pixels) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The window tests reach the controls and commands below through this (tests/ui/support).
    friend struct TMainWindowTestAccess;

    // The commands of the menu and the toolbar, and the menus (MainCommandTable.cpp).
    static std::span<const TCommand> Commands();
    static std::span<const TMenuEntry> Menus();

    // TCategoryTabsObserver
    void TabsChanged() override;
    void CurrentTabChanging(int newIndex) override;
    void TabsSorted() override;

    void CreateControls();
    void CreateActions();
    void CreateMenu();
    void CreateToolbar();
    void RefreshGlyphs();
    void LoadSettings();
    void TellWhatWasNotRead(const TIniFile& ini, bool read);
    void SaveSettings();
    void SaveAtTheEnd();
    // Moves and sizes the window to `stored`, fitted onto a screen.
    void PlaceOnScreen(const TBounds& stored);
    // Keeps the window's place and size while it is neither maximized nor minimized.
    void RememberNormalBounds();
    void RestoreToolbar(const TToolbarState& toolbar);
    bool RestoreToolbarRecord(const TToolbarState& toolbar);
    void DockToolbar(TDockedTo dock);
    bool ToolbarOnAScreen() const;
    void ToolbarEvent(const QEvent& event);
    void GiveFloatingToolbarACaption();
    TToolbarState ToolbarPlace() const;
    void ApplyFonts();
    // Shows in a unit list's selection whether it has the focus.
    void ShowListFocus(QTreeWidget* list);
    void On_Resize();
    void ShowConversion();
    void list_SelectItem(QTreeWidget* list);
    bool Key_Press(const QString& text) const;
    // Digits and operators typed in a unit list go to the input; whether the key was one.
    bool TypedIntoList(const QKeyEvent& key);
    bool IsWindowShortcut(const QKeyEvent& key) const;
    bool FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    bool CategoryKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FocusEntered(QObject* control);
    void SetEditFocus(QLineEdit* edit);
    int SelectedRow(const QTreeWidget* list) const;
    QString SelectedCaption(const QTreeWidget* list) const;
    void SelectRow(QTreeWidget* list, int row);
    TConvertContext ConvertContext();
    void ShowCompoundReading(const TConvertContext& context, const std::string& input, int from,
                             int to);
    void CreateHistory();
    void BuildHistoryMenu();
    void ConversionChanged();
    THistoryEntry ShownConversion() const;
    bool ShownConversionSucceeded();
    void HistoryChanged();

    TSettingsFiles settingsFiles_;
    TSession session_;
    TQXConfig& config_ = session_.Config;
    const TDefaultFonts& defaultFonts_ = session_.Fonts;
    TCategories& categories_ = session_.Categories;
    TParser parser_;
    TNumberFormat format_;
    TFontData mainFont_;
    TFontData tabsFont_;
    bool loading_ = false;
    bool editFocused_ = false;
    bool settingsLoaded_ = false;
    QPointer<QLineEdit> focusedEdit_;
    QPoint storedPlace_;  // the window's place as the settings file gave it
    // The frame's origin and the inside's size the window has when neither maximized nor
    // minimized, the way the settings file keeps them.
    QRect normalBounds_;

    // Controls, named as their objectName.
    QWidget* pan = nullptr;
    QLineEdit* txt_In = nullptr;
    QLabel* ico_Arrow = nullptr;
    QLineEdit* txt_Out = nullptr;
    QTreeWidget* list_In = nullptr;
    TResultList* list_Out = nullptr;
    QComboBox* cmb_PressureIn = nullptr;
    QComboBox* cmb_PressureOut = nullptr;
    QLabel* lab_Fractions = nullptr;
    QLabel* lab_Compound = nullptr;
    TIndexTabs* cat_Select = nullptr;
    QToolBar* tb_Toolbar = nullptr;
    QToolButton* cmd_Category = nullptr;

    QAction* mnu_InvertConversion = nullptr;
    QAction* mnu_ClearText = nullptr;
    QAction* mnu_ResetText = nullptr;
    QAction* mnu_LocateUnit = nullptr;
    QAction* mnu_LocateCategory = nullptr;
    QAction* mnu_Preferences = nullptr;
    QAction* mnu_Exit = nullptr;
    QAction* mnu_EditCut = nullptr;
    QAction* mnu_EditCopy = nullptr;
    QAction* mnu_EditCopyConv = nullptr;
    QAction* mnu_EditPaste = nullptr;
    QAction* mnu_CustUnits = nullptr;
    QAction* mnu_CustCategories = nullptr;
    QAction* mnu_Calc = nullptr;
    QAction* mnu_MetricPrefixes = nullptr;
    QAction* mnu_Contents = nullptr;
    QAction* mnu_About = nullptr;
    QAction* act_SortABC = nullptr;
    QAction* act_AllResults = nullptr;
    QAction* mnu_EditCopyTable = nullptr;
    QAction* mnu_HistoryList = nullptr;
    QAction* mnu_ClearHistory = nullptr;

    THistory history_;
    // The conversion shown since the last change, and whether it stood long enough to count as
    // finished when the category or a unit changes next.
    THistoryEntry standing_;
    bool stood_ = false;
    QTimer* standingTimer_ = nullptr;
    QMenu* historyMenu_ = nullptr;
    QPointer<QWidget> historyList_;

    QMenu* categoryMenu_ = nullptr;
};

}  // namespace quantora
