// SPDX-License-Identifier: GPL-3.0-or-later
// The converter window: one category at a time, live conversion on every change. The window
// shows the core's state (registry, category order, settings); the rules live in the core.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <array>
#include <cstddef>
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
#include "ui/dialogs/CustCatsHost.h"
#include "ui/dialogs/LocateHost.h"
#include "ui/dialogs/SetupHost.h"
#include "ui/window/IndexTabs.h"
#include "ui/window/MainCommandTable.h"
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

class Tfrm_Main : public QMainWindow,
                  public TCustCatsHost,
                  public TLocateHost,
                  public TSetupHost,
                  private TCategoryTabsObserver {
    Q_OBJECT

  public:
    // The window reads `files.Read` at start and writes `files.Write` when it ends.
    explicit Tfrm_Main(const TSettingsFiles& files, QWidget* parent = nullptr);
    ~Tfrm_Main() override;

    // What the dialogs ask of the window (TCustCatsHost, TLocateHost, TSetupHost).
    TCategories& Categories() override { return categories_; }
    TQXConfig& Config() override { return config_; }
    TFindStyle FindStyle() const override { return config_.FindStyle; }
    void SetFindStyle(TFindStyle style) override { config_.FindStyle = style; }
    bool SortUnits() const override { return config_.SortUnits; }
    void LoadCategory(int categoryIndex) override;
    void SelectCategory(const std::string& name) override;
    void ApplySettings() override;
    void MainChange() override;
    void FitCategoryButton() override;
    void SelectSourceUnit(const std::string& unitName) override;
    std::optional<TPressureType> PressureInType() const;
    std::optional<TPressureType> PressureOutType() const;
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

    // The history of finished conversions (MainHistory.cpp).
    const THistory& History() const { return history_; }
    // The conversion shown is finished: it goes into the history (Invert, a copy).
    void RecordConversion();
    // Shows the category, units and input of `entry`.
    void RestoreConversion(const THistoryEntry& entry);

    // Brings the window to the front, restored if minimized (a second start asked for it).
    void BringToFront();
    // Shows the conversion `text` names (ConversionText), as the desktop's search asks; a text
    // that names no shown category is passed over.
    void OpenOnConversion(const std::string& text);
    // Writes the catalogue dump through the save dialog.
    void DumpCatalogue(bool withValues);

    const TSettingsFiles& SettingsFile() const { return settingsFiles_; }
    // Pixels of a 96-dpi screen scaled to this screen.
    [[nodiscard]] int Scaled(int pixels) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The commands of the menu and the toolbar, and the menus (MainCommandTable.cpp); the
    // table's handlers call the ones below.
    static std::span<const TCommand> Commands();
    static std::span<const TMenuEntry> Menus();
    [[nodiscard]] QAction* Action(TCommandId command) const {
        return actions_[static_cast<std::size_t>(command)];
    }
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
    void mnu_HistoryListClick();
    void mnu_ClearHistoryClick();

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
    // `mayAsk`: whether a message may wait for the user (not while the desktop session ends
    // without leave to interact).
    void SaveSettings(bool mayAsk = true);
    void SaveAtTheEnd();
    // Moves and sizes the window to `stored`, fitted onto a screen.
    void PlaceOnScreen(const TBounds& stored);
    // Keeps the window's place and size while it is neither maximized nor minimized.
    void RememberNormalBounds();
    void RestoreToolbar(const TToolbarState& toolbar);
    [[nodiscard]] bool RestoreToolbarRecord(const TToolbarState& toolbar);
    void DockToolbar(TDockedTo dock);
    [[nodiscard]] bool ToolbarOnAScreen() const;
    void ToolbarEvent(const QEvent& event);
    void GiveFloatingToolbarACaption();
    TToolbarState ToolbarPlace() const;
    void ApplyFonts();
    // Shows in a unit list's selection whether it has the focus.
    void ShowListFocus(QTreeWidget* list);
    void On_Resize();
    void ShowConversion();
    void list_SelectItem(QTreeWidget* list);
    [[nodiscard]] bool Key_Press(const QString& text) const;
    // Digits and operators typed in a unit list go to the input; whether the key was one.
    [[nodiscard]] bool TypedIntoList(const QKeyEvent& key);
    [[nodiscard]] bool IsWindowShortcut(const QKeyEvent& key) const;
    [[nodiscard]] bool FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    [[nodiscard]] bool CategoryKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FocusEntered(QObject* control);
    void SetEditFocus(QLineEdit* edit);
    [[nodiscard]] int SelectedRow(const QTreeWidget* list) const;
    [[nodiscard]] QString SelectedCaption(const QTreeWidget* list) const;
    void SelectRow(QTreeWidget* list, int row);
    TConvertContext ConvertContext();
    void ShowCompoundReading(const TConvertContext& context, const std::string& input, int from,
                             int to);
    void CreateHistory();
    void BuildHistoryMenu();
    void ConversionChanged();
    THistoryEntry ShownConversion() const;
    [[nodiscard]] bool ShownConversionSucceeded();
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
    // A save refused because the file would grow too large was said once: every later save of
    // this run is refused for the same reason.
    bool toldSaveRefused_ = false;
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

    // The commands' actions, by TCommandId, named as the commands' objectNames.
    std::array<QAction*, CommandCount> actions_{};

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
