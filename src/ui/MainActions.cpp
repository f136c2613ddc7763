// The main menu and the toolbar: one action per command, shared by menu item and button.
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "ui/CategoryMenu.h"
#include "ui/Dialogs.h"
#include "ui/Glyphs.h"
#include "ui/Main.h"

namespace quantora {
namespace {

// `caption` is marked for translation in the main window's context.
QAction* NewAction(QObject* parent, const char* name, const char* caption,
                   const QKeySequence& shortcut = {}) {
    auto* action = new QAction(QCoreApplication::translate("Tfrm_Main", caption), parent);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

}  // namespace

void Tfrm_Main::CreateActions() {
    mnu_InvertConversion = NewAction(this, "mnu_InvertConversion",
                                     QT_TRANSLATE_NOOP("Tfrm_Main", "&Invert Conversion"),
                                     QKeySequence(Qt::CTRL | Qt::Key_I));
    mnu_ClearText =
        NewAction(this, "mnu_ClearText", QT_TRANSLATE_NOOP("Tfrm_Main", "Clear Input &Field"),
                  QKeySequence(Qt::CTRL | Qt::Key_F));
    mnu_ResetText = NewAction(this, "mnu_ResetText",
                              QT_TRANSLATE_NOOP("Tfrm_Main", "Clear Conversion &Memory"));
    mnu_LocateUnit =
        NewAction(this, "mnu_LocateUnit", QT_TRANSLATE_NOOP("Tfrm_Main", "Locate &Unit..."),
                  QKeySequence(Qt::CTRL | Qt::Key_U));
    mnu_LocateCategory = NewAction(this, "mnu_LocateCategory",
                                   QT_TRANSLATE_NOOP("Tfrm_Main", "Locate &Category..."));
    mnu_Preferences =
        NewAction(this, "mnu_Preferences", QT_TRANSLATE_NOOP("Tfrm_Main", "&Preferences..."));
    mnu_Exit = NewAction(this, "mnu_Exit", QT_TRANSLATE_NOOP("Tfrm_Main", "E&xit"));
    mnu_EditCut = NewAction(this, "mnu_EditCut", QT_TRANSLATE_NOOP("Tfrm_Main", "Cu&t"),
                            QKeySequence(Qt::CTRL | Qt::Key_X));
    mnu_EditCopy = NewAction(this, "mnu_EditCopy", QT_TRANSLATE_NOOP("Tfrm_Main", "&Copy"),
                             QKeySequence(Qt::CTRL | Qt::Key_C));
    mnu_EditCopyConv =
        NewAction(this, "mnu_EditCopyConv", QT_TRANSLATE_NOOP("Tfrm_Main", "C&opy Conversion"));
    mnu_EditPaste = NewAction(this, "mnu_EditPaste", QT_TRANSLATE_NOOP("Tfrm_Main", "&Paste"),
                              QKeySequence(Qt::CTRL | Qt::Key_V));
    mnu_CustUnits = NewAction(this, "mnu_CustUnits", QT_TRANSLATE_NOOP("Tfrm_Main", "&Units..."));
    mnu_CustCategories =
        NewAction(this, "mnu_CustCategories", QT_TRANSLATE_NOOP("Tfrm_Main", "&Categories..."));
    mnu_Calc = NewAction(this, "mnu_Calc", QT_TRANSLATE_NOOP("Tfrm_Main", "&Calculator"));
    mnu_MetricPrefixes =
        NewAction(this, "mnu_MetricPrefixes", QT_TRANSLATE_NOOP("Tfrm_Main", "&Metric Prefixes"));
    mnu_Contents = NewAction(this, "mnu_Contents", QT_TRANSLATE_NOOP("Tfrm_Main", "&Contents"),
                             QKeySequence(Qt::Key_F1));
    mnu_About = NewAction(this, "mnu_About", QT_TRANSLATE_NOOP("Tfrm_Main", "&About..."));
    act_SortABC =
        NewAction(this, "act_SortABC", QT_TRANSLATE_NOOP("Tfrm_Main", "Sort Units Alphabetically"));
    act_AllResults =
        NewAction(this, "act_AllResults", QT_TRANSLATE_NOOP("Tfrm_Main", "Show All Results"));
    act_SortABC->setCheckable(true);
    act_AllResults->setCheckable(true);

    connect(mnu_InvertConversion, &QAction::triggered, this,
            [this] { mnu_InvertConversionClick(); });
    connect(mnu_ClearText, &QAction::triggered, this, [this] { mnu_ClearTextClick(); });
    connect(mnu_ResetText, &QAction::triggered, this, [this] { mnu_ResetTextClick(); });
    connect(mnu_LocateUnit, &QAction::triggered, this,
            [this] { ShowLocate(*this, this, TLocateMode::Unit); });
    connect(mnu_LocateCategory, &QAction::triggered, this,
            [this] { ShowLocate(*this, this, TLocateMode::Category); });
    connect(mnu_Preferences, &QAction::triggered, this, [this] { ShowPreferences(*this, this); });
    connect(mnu_Exit, &QAction::triggered, this, &QWidget::close);
    connect(mnu_EditCut, &QAction::triggered, this, [this] { mnu_EditCutClick(); });
    connect(mnu_EditCopy, &QAction::triggered, this, [this] { mnu_EditCopyClick(); });
    connect(mnu_EditCopyConv, &QAction::triggered, this, [this] { mnu_EditCopyConvClick(); });
    connect(mnu_EditPaste, &QAction::triggered, this, [this] { mnu_EditPasteClick(); });
    connect(mnu_CustUnits, &QAction::triggered, this, [this] { ShowCustomUnits(*this, this); });
    connect(mnu_CustCategories, &QAction::triggered, this,
            [this] { ShowCustomCategories(*this, this); });
    connect(mnu_Calc, &QAction::triggered, this, [this] { mnu_CalcClick(); });
    connect(mnu_MetricPrefixes, &QAction::triggered, this, [this] { mnu_MetricPrefixesClick(); });
    connect(mnu_Contents, &QAction::triggered, this, [this] { mnu_ContentsClick(); });
    connect(mnu_About, &QAction::triggered, this,
            [this] { ShowAbout(this, settingsFiles_.Write); });
    connect(act_SortABC, &QAction::triggered, this, [this] { cmd_SortABCClick(); });
    connect(act_AllResults, &QAction::triggered, this, [this] { cmd_AllResultsClick(); });
}

void Tfrm_Main::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("mnu_MainMenu1");
    QMenu* action = bar->addMenu(tr("&Action"));
    action->setObjectName("mnu_Action");
    action->addActions({mnu_InvertConversion, mnu_ClearText, mnu_ResetText});
    action->addSeparator();
    action->addActions({mnu_LocateUnit, mnu_LocateCategory, mnu_Preferences});
    action->addSeparator();
    action->addAction(mnu_Exit);
    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName("mnu_Edit");
    edit->addActions({mnu_EditCut, mnu_EditCopy, mnu_EditCopyConv, mnu_EditPaste});
    QMenu* customize = bar->addMenu(tr("&Customize"));
    customize->setObjectName("mnu_Customize");
    customize->addActions({mnu_CustUnits, mnu_CustCategories});
    QMenu* reference = bar->addMenu(tr("&Reference"));
    reference->setObjectName("mnu_Reference");
    reference->addActions({mnu_Calc, mnu_MetricPrefixes});
    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName("mnu_Help");
    help->addAction(mnu_Contents);
    help->addSeparator();
    help->addAction(mnu_About);
}

void Tfrm_Main::CreateToolbar() {
    tb_Toolbar = new QToolBar(tr("Toolbar"), this);
    tb_Toolbar->setObjectName("tb_Toolbar");
    tb_Toolbar->setMovable(true);
    tb_Toolbar->setFloatable(true);
    tb_Toolbar->setAllowedAreas(Qt::AllToolBarAreas);
    tb_Toolbar->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, tb_Toolbar);

    categoryMenu_ = new TCategoryMenu(this, [this](const QString& caption) {
        const int tab = categories_.Tabs.IndexOf(caption.toStdString());
        if (tab >= 0) {
            categories_.Tabs.SetTabIndex(tab);
        }
    });
    cmd_Category = new QToolButton(tb_Toolbar);
    cmd_Category->setObjectName("cmd_Category");
    cmd_Category->setToolTip(tr("Choose Unit Category"));
    cmd_Category->setAccessibleName(tr("Choose Unit Category"));
    cmd_Category->setAccessibleDescription(tr("Shows the current category; opens a menu of all"));
    cmd_Category->setPopupMode(QToolButton::InstantPopup);
    cmd_Category->setToolButtonStyle(Qt::ToolButtonTextOnly);
    cmd_Category->setMenu(categoryMenu_);
    // Filled as it opens, with the tabs as they are then; not at start, where it is not shown.
    connect(categoryMenu_, &QMenu::aboutToShow, this, [this] { BuildCategoryMenu(); });
    tb_Toolbar->addWidget(cmd_Category);

    struct TButton {
        QAction* action;
        const char* name;
        const char* hint;
        const char* description;  // what the button does, for screen readers
    };
    const std::vector<std::vector<TButton>> groups{
        {{mnu_InvertConversion, "cmd_Invert", QT_TRANSLATE_NOOP("Tfrm_Main", "Invert Conversion"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Makes the result the input and swaps the two units")},
         {mnu_LocateUnit, "cmd_LocateUnit", QT_TRANSLATE_NOOP("Tfrm_Main", "Locate Unit"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Finds a unit by part of its name")},
         {mnu_LocateCategory, "ToolbarButton971", QT_TRANSLATE_NOOP("Tfrm_Main", "Locate Category"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Finds a category by part of its name")},
         {mnu_Preferences, "cmd_Preferences", QT_TRANSLATE_NOOP("Tfrm_Main", "Preferences"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Result format, fonts, category order and calculator")}},
        {{act_SortABC, "cmd_SortABC", QT_TRANSLATE_NOOP("Tfrm_Main", "Sort Units Alphabetically"),
          QT_TRANSLATE_NOOP("Tfrm_Main",
                            "Lists the units in alphabetical order or in the catalogue's order")},
         {act_AllResults, "cmd_AllResults", QT_TRANSLATE_NOOP("Tfrm_Main", "Show All Results"),
          QT_TRANSLATE_NOOP("Tfrm_Main",
                            "Shows the result in every unit of the category in the Value column")}},
        {{mnu_EditCut, "cmd_EditCut", QT_TRANSLATE_NOOP("Tfrm_Main", "Cut"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Moves the selected input text to the clipboard")},
         {mnu_EditCopy, "cmd_EditCopy", QT_TRANSLATE_NOOP("Tfrm_Main", "Copy"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Copies the selected text to the clipboard")},
         {mnu_EditCopyConv, "cmd_EditCopyConv", QT_TRANSLATE_NOOP("Tfrm_Main", "Copy Conversion"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Copies the whole conversion as a line of text")},
         {mnu_EditPaste, "cmd_EditPaste", QT_TRANSLATE_NOOP("Tfrm_Main", "Paste"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Pastes the clipboard's text into the input")}},
        {{mnu_CustUnits, "cmd_CustUnits", QT_TRANSLATE_NOOP("Tfrm_Main", "Custom Units"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Adds, changes and removes your own units")},
         {mnu_CustCategories, "cmd_CustCats", QT_TRANSLATE_NOOP("Tfrm_Main", "Custom Categories"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Adds, renames and removes your own categories")}},
        {{mnu_Calc, "cmd_Calc", QT_TRANSLATE_NOOP("Tfrm_Main", "Calculator"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Starts the calculator program")},
         {mnu_MetricPrefixes, "cmd_MetricPre", QT_TRANSLATE_NOOP("Tfrm_Main", "Metric Prefixes"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Shows the table of metric prefixes")},
         {mnu_Contents, "cmd_Help", QT_TRANSLATE_NOOP("Tfrm_Main", "Help"),
          QT_TRANSLATE_NOOP("Tfrm_Main", "Opens the help contents")}},
    };
    for (const auto& group : groups) {
        tb_Toolbar->addSeparator();
        for (const TButton& button : group) {
            const QString hint = QCoreApplication::translate("Tfrm_Main", button.hint);
            button.action->setToolTip(hint);
            tb_Toolbar->addAction(button.action);
            QWidget* widget = tb_Toolbar->widgetForAction(button.action);
            widget->setObjectName(button.name);
            widget->setAccessibleName(hint);
            widget->setAccessibleDescription(
                QCoreApplication::translate("Tfrm_Main", button.description));
        }
    }
    // Toolbar buttons never take the focus (the Category button and the overflow arrow
    // included), so a command chosen there finds the edit that had it.
    for (QToolButton* button : tb_Toolbar->findChildren<QToolButton*>()) {
        button->setFocusPolicy(Qt::NoFocus);
    }
    // Showing it again through its menu; hiding it closes it (ToolbarEvent).
    connect(tb_Toolbar->toggleViewAction(), &QAction::triggered, this,
            [this](bool shown) { config_.ShowToolbar = shown; });
}

void Tfrm_Main::RefreshGlyphs() {
    if (ico_Arrow == nullptr) {
        return;
    }
    const QPalette& colours = palette();
    ico_Arrow->setPixmap(GlyphPixmap("arrow", colours, Scaled(32), devicePixelRatioF()));
    const std::vector<std::pair<QAction*, const char*>> glyphs{
        {mnu_InvertConversion, "invert"},
        {mnu_LocateUnit, "locate-unit"},
        {mnu_LocateCategory, "locate-category"},
        {mnu_Preferences, "preferences"},
        {act_SortABC, "sort"},
        {act_AllResults, "all-results"},
        {mnu_EditCut, "cut"},
        {mnu_EditCopy, "copy"},
        {mnu_EditCopyConv, "copy-conversion"},
        {mnu_EditPaste, "paste"},
        {mnu_CustUnits, "custom-units"},
        {mnu_CustCategories, "custom-categories"},
        {mnu_Calc, "calculator"},
        {mnu_MetricPrefixes, "metric-prefixes"},
        {mnu_Contents, "help"}};
    for (const auto& [action, name] : glyphs) {
        if (action != nullptr) {
            action->setIcon(Glyph(name, colours));
        }
    }
}

}  // namespace quantora
