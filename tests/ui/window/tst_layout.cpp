// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry of the window, keyboard navigation between categories, the Category menu and the
// hidden catalogue dump.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "support/Named.h"
#include "support/WindowDriver.h"
#include "ui/dialogs/DumpFile.h"
#include "ui/window/CategoryMenu.h"
#include "ui/window/IndexTabs.h"
#include "ui/window/MainLayout.h"

using namespace quantora;

// Tests the pure layout functions directly with fixed inputs, and tests the window itself through
// its named controls.
class TestLayout : public QObject {
    Q_OBJECT

    static void ResizePanel(Tfrm_Main& window, int width, int height) {
        // extra is everything around the central panel "pan", so adding it makes the panel itself
        // width × height. processEvents lets the resize and the relayout run before anything is
        // measured.
        const QSize extra = window.size() - test::Named<QWidget>(window, "pan")->size();
        window.resize(QSize(width, height) + extra);
        QApplication::processEvents();
    }

    // Types the name into the dialog's own name field, as a user would, and accepts.
    static void ChooseFile(QFileDialog* dialog, const QString& path) {
        // fileNameEdit is the name field of Qt's widget-based file dialog; the case fails if the
        // dialog has no such field.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name != nullptr);
        name->setText(path);
        // done() is called through a QDialog pointer. Being virtual, it still runs the file
        // dialog's own handling, which takes the typed name as the chosen file.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    }

  private slots:
    void initTestCase() { qputenv("LC_ALL", "C"); }

    // At 100 % the width splits as 566 = 8 + 251 + 8 + 32 + 8 + 251 + 8, which puts the arrow at
    // 267 and the target edit at 307. The lists start 8 + 23 + 6 = 37 down and end 8 above the
    // bottom, so they are 310 high. ListWidth(251) is 221, so each list is right-aligned under its
    // edit, at x 38 and 337.
    void exampleGeometry() {
        TLayoutInput in;
        in.Width = 566;
        in.Height = 355;
        in.EditHeight = 23;
        in.ComboHeight = 21;
        in.ScrollBarWidth = 16;
        const TLayout out = ComputeLayout(in);
        QCOMPARE(out.In, QRect(8, 8, 251, 23));
        QCOMPARE(out.Out, QRect(307, 8, 251, 23));
        QCOMPARE(out.Arrow, QRect(267, 4, 32, 32));
        QCOMPARE(out.ListIn, QRect(38, 37, 221, 310));
        QCOMPARE(out.ListOut, QRect(337, 37, 221, 310));
        QCOMPARE(out.Fractions, QRect(8, 37, 251, 310));
        // The unit column gets the list width less 20, and with all results off the value column
        // gets nothing.
        QCOMPARE(out.InUnitColumn, 221 - 20);
        QCOMPARE(out.OutValueColumn, 0);
        in.ComboVisible = true;
        in.ShowAllResults = true;
        // The pressure selectors take 21 at y 37 and push the list to 37 + 21 + 6 = 64, making it
        // 27 shorter at 283. With all results on, the 201 left splits by integer division into 100
        // per column.
        const TLayout pressure = ComputeLayout(in);
        QCOMPARE(pressure.ComboIn, QRect(38, 37, 221, 21));
        QCOMPARE(pressure.ComboOut, QRect(337, 37, 221, 21));
        QCOMPARE(pressure.ListIn, QRect(38, 64, 221, 283));
        QCOMPARE(pressure.OutUnitColumn, (221 - 20) / 2);
        QCOMPARE(pressure.OutValueColumn, (221 - 20) / 2);
        // At 200 % every fixed distance doubles.
        in = TLayoutInput{1132, 710, 46, 42, false, false, 32, 2.0};
        const TLayout doubled = ComputeLayout(in);
        QCOMPARE(doubled.In, QRect(16, 16, 502, 46));
        QCOMPARE(doubled.ListIn, QRect(76, 74, 442, 620));
    }

    // Widths up to 200 are kept as they are (180 stays 180). Widths from 201 to 230 give 200.
    // Above 230 the list is 30 narrower than the edit (231 gives 201, 251 gives 221).
    void listWidthFollowsTheEdit_data() {
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("list");
        QTest::newRow("229") << 229 << 200;
        QTest::newRow("230") << 230 << 200;
        QTest::newRow("231") << 231 << 201;
        QTest::newRow("180") << 180 << 180;
        QTest::newRow("201") << 201 << 200;
    }
    void listWidthFollowsTheEdit() {
        QFETCH(int, edit);
        QFETCH(int, list);
        QCOMPARE(ListWidth(edit), list);
    }

    // Checks the live window against the same arithmetic, using the real edit height in place of
    // 23.
    void windowPlacesItsControls() {
        test::TWindowFixture window;
        // A category without the row of a compound reading or of pressure selectors.
        window->SelectCategory("Area");
        ResizePanel(*window, 566, 355);
        QCOMPARE(test::Named<QWidget>(*window, "pan")->size(), QSize(566, 355));
        const int edit = test::Named<QLineEdit>(*window, "txt_In")->height();
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->geometry(), QRect(8, 8, 251, edit));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->geometry(), QRect(307, 8, 251, edit));
        QCOMPARE(test::Named<QLabel>(*window, "ico_Arrow")->x(), 267);
        // The list starts one gap of 6 below the edit and stops 8 above the panel's bottom.
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_In")->geometry(),
                 QRect(38, 8 + edit + 6, 221, 355 - 8 - edit - 6 - 8));
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_Out")->geometry().x(), 337);
        // Narrowing shrinks both halves alike.
        ResizePanel(*window, 400, 355);
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->width(),
                 test::Named<QLineEdit>(*window, "txt_Out")->width());
        // At a width of 400 the fixed parts take 64 (two margins, two gaps and the 32 arrow),
        // which leaves (400 - 64) / 2 = 168 per edit. ListWidth keeps 168 as it is, since it is
        // under 200.
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->width(), (400 - 64) / 2);
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_In")->width(), 168);
    }

    // Each menu's items in order ("-" a separator, a shortcut in brackets), and the toolbar's
    // buttons by name with their tooltips.
    void menusAndToolbarHoldEveryCommandInItsPlace() {
        test::TWindowFixture window;
        // Flattens actions into one comma-joined string; a checkable action gets " (toggle)" after
        // its text and any shortcut.
        const auto items = [](const QList<QAction*>& actions) {
            QStringList shown;
            for (const QAction* action : actions) {
                QString item = action->isSeparator() ? QString("-") : action->text();
                if (!action->shortcut().isEmpty()) {
                    item += " [" + action->shortcut().toString() + "]";
                }
                if (action->isCheckable()) {
                    item += " (toggle)";
                }
                shown << item;
            }
            return shown.join(", ");
        };
        QStringList menus;
        // Each action of the menu bar carries its submenu, and menu() is dereferenced, so every
        // entry on the bar must have one.
        for (const QAction* menu : window->menuBar()->actions()) {
            menus << menu->text() + ": " + items(menu->menu()->actions());
        }
        QCOMPARE(menus,
                 QStringList({"&Action: &Invert Conversion [Ctrl+I], Clear Input &Field [Ctrl+F], "
                              "Clear Conversion &Memory, -, Locate &Unit... [Ctrl+U], "
                              "Locate &Category..., &Preferences..., -, E&xit [Ctrl+Q]",
                              "&Edit: Cu&t [Ctrl+X], &Copy [Ctrl+C], C&opy Conversion, "
                              "&Paste [Ctrl+V], -, Copy T&able",
                              "Hi&story: -, History &List... [Ctrl+H], &Clear History",
                              "&Customize: &Units..., &Categories...",
                              "&Reference: &Calculator, &Metric Prefixes",
                              "&Help: &Contents [F1], -, &About..."}));
        QToolBar* toolbar = test::Named<QToolBar>(*window, "tb_Toolbar");
        QStringList buttons;
        // widgetForAction gives the toolbar's button for each action; separators are written as
        // "-" before any button is read.
        for (QAction* action : toolbar->actions()) {
            const QWidget* button = toolbar->widgetForAction(action);
            buttons << (action->isSeparator() ? QString("-")
                                              : button->objectName() + " " + button->toolTip());
        }
        QCOMPARE(buttons.join(", "),
                 QString("cmd_Category Choose Unit Category, -, cmd_Invert Invert Conversion, "
                         "cmd_LocateUnit Locate Unit, ToolbarButton971 Locate Category, "
                         "cmd_Preferences Preferences, -, "
                         "cmd_SortABC Sort Units Alphabetically, cmd_AllResults Show All Results, "
                         "-, cmd_EditCut Cut, cmd_EditCopy Copy, cmd_EditCopyConv Copy Conversion, "
                         "cmd_EditPaste Paste, -, cmd_CustUnits Custom Units, "
                         "cmd_CustCats Custom Categories, -, cmd_Calc Calculator, "
                         "cmd_MetricPre Metric Prefixes, cmd_Help Help"));
        // The two toggle actions are on the toolbar but in no menu, so they are checked here on
        // their own.
        QCOMPARE(items({test::Named<QAction>(*window, "act_SortABC"),
                        test::Named<QAction>(*window, "act_AllResults")}),
                 QString("Sort Units Alphabetically (toggle), Show All Results (toggle)"));
        // The handlers are those of their commands.
        test::Named<QAction>(*window, "act_AllResults")->trigger();
        // Config must follow the action's checked state after the toggle.
        QCOMPARE(window->Config().ShowAllResults,
                 test::Named<QAction>(*window, "act_AllResults")->isChecked());
    }

    // Each listed control must exist under that object name and carry an accessible name; QVERIFY2
    // reports the name that failed.
    void controlsCarryTheirNamesAndAccessibleNames() {
        test::TWindowFixture window;
        for (const char* name :
             {"txt_In",          "ico_Arrow",        "txt_Out",         "list_In",
              "list_Out",        "cmb_PressureIn",   "cmb_PressureOut", "cat_Select",
              "cmd_Category",    "cmd_Invert",       "cmd_LocateUnit",  "ToolbarButton971",
              "cmd_Preferences", "cmd_SortABC",      "cmd_AllResults",  "cmd_EditCut",
              "cmd_EditCopy",    "cmd_EditCopyConv", "cmd_EditPaste",   "cmd_CustUnits",
              "cmd_CustCats",    "cmd_Calc",         "cmd_MetricPre",   "cmd_Help"}) {
            const auto* control = window->findChild<QWidget*>(name);
            QVERIFY2(control != nullptr, name);
            QVERIFY2(!control->accessibleName().isEmpty(), name);
        }
        QVERIFY(window->findChild<QLabel*>("lab_Fractions") != nullptr);
        QCOMPARE(window->findChild<QToolBar*>("tb_Toolbar")->windowTitle(), QString("Toolbar"));
        QCOMPARE(window->findChild<QToolButton*>("cmd_Invert")->toolTip(),
                 QString("Invert Conversion"));
        QCOMPARE(test::Named<QAction>(*window, "mnu_LocateUnit")->text(),
                 QString("Locate &Unit..."));
        QCOMPARE(test::Named<QAction>(*window, "mnu_LocateUnit")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_U));
        QCOMPARE(test::Named<QAction>(*window, "mnu_Contents")->shortcut(),
                 QKeySequence(Qt::Key_F1));
        // The minimum size is 350 × 250, scaled to the display.
        QCOMPARE(window->minimumSize(), QSize(window->Scaled(350), window->Scaled(250)));
    }

    // Ctrl+Home goes to the first tab. Ctrl+Shift+Backtab and Ctrl+PageUp step back, wrapping from
    // the first tab to the last. Ctrl+PageDown and Ctrl+Tab step forward, wrapping from the last
    // tab to the first. Ctrl+Alt+End goes to the last tab, also when the target list has focus.
    void keyboardMovesBetweenCategoriesWithWrapping() {
        test::TWindowFixture window;
        const TCategoryTabs& tabs = window->Categories().Tabs;
        const int last = tabs.Count() - 1;
        window->SelectCategory(tabs.Text(0));
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_Home,
                        Qt::ControlModifier);
        QCOMPARE(tabs.TabIndex(), 0);
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs.TabIndex(), last);
        // The tab index and the current category must agree, with the category found by the text
        // of its tab.
        QCOMPARE(window->Categories().Current, window->Categories().FindCategory(tabs.Text(last)));
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_PageDown,
                        Qt::ControlModifier);
        QCOMPARE(tabs.TabIndex(), 0);
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_Tab,
                        Qt::ControlModifier);
        QCOMPARE(tabs.TabIndex(), 1);
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_PageUp,
                        Qt::ControlModifier);
        QCOMPARE(tabs.TabIndex(), 0);
        QTest::keyClick(test::Named<QTreeWidget>(*window, "list_Out"), Qt::Key_End,
                        Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(tabs.TabIndex(), last);
        QCOMPARE(test::Named<QTabBar>(*window, "cat_Select")->currentIndex(), last);
        // Without Ctrl nothing moves.
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_PageDown);
        QCOMPARE(tabs.TabIndex(), last);
    }

    // With the tabs hidden by the setting, the same shortcuts still move between categories and
    // update the category button.
    void keyboardWorksWithTheTabsHidden() {
        test::TWindowFixture window;
        window->Config().ShowIndexTabs = false;
        window->ApplySettings();
        QVERIFY(test::Named<QTabBar>(*window, "cat_Select")->isHidden());
        window->SelectCategory(window->Categories().Tabs.Text(0));
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_PageDown,
                        Qt::ControlModifier);
        QCOMPARE(window->Categories().Tabs.TabIndex(), 1);
        QCOMPARE(test::Named<QToolButton>(*window, "cmd_Category")->text(),
                 QString::fromStdString(window->Categories().Tabs.Text(1)));
    }

    // Setting tab 3 selects the category with that tab's caption. The bar is one line of its font
    // plus a scaled 9 high.
    void tabsSelectTheirCategory() {
        test::TWindowFixture window;
        QVERIFY(!test::Named<QTabBar>(*window, "cat_Select")->isHidden());
        QCOMPARE(test::Named<QTabBar>(*window, "cat_Select")->count(),
                 window->Categories().Count());
        test::Named<QTabBar>(*window, "cat_Select")->setCurrentIndex(3);
        QCOMPARE(window->Categories().Current,
                 window->Categories().FindCategory(
                     test::Named<QTabBar>(*window, "cat_Select")->tabText(3).toStdString()));
        QCOMPARE(test::Named<QTabBar>(*window, "cat_Select")->height(),
                 QFontMetrics(test::Named<QTabBar>(*window, "cat_Select")->font()).height() +
                     window->Scaled(9));
    }

    // A standalone tab bar is refilled several times, down to no tabs and back to one, and its
    // count, texts and widths are checked after each refill.
    void indexTabsFollowTheirCaptionsAtTheirTrueSizes() {
        TIndexTabs tabs;
        tabs.setExpanding(false);  // as in the window: tabs as wide as their captions
        const auto expect = [&tabs](const QStringList& captions) {
            tabs.SetCaptions(captions);
            QCOMPARE(tabs.count(), captions.size());
            for (int t = 0; t < captions.size(); ++t) {
                QCOMPARE(tabs.tabText(t), captions[t]);
                // Laid out again after the filling, when tabs measure nothing.
                QVERIFY(tabs.tabRect(t).width() >
                        tabs.fontMetrics().horizontalAdvance(captions[t]));
            }
        };
        expect({"Length", "Area", "Volume - Dry"});
        expect({"Mass"});
        expect({"Speed", "Fuel Efficiency - Volume", "Time", "Power"});
        expect({});
        expect({"Length"});
    }

    // Above 640 there are three columns, and at 640 or less there are two. Rows are the count
    // divided by the columns, rounded up: 39 / 3 = 13, 39 / 2 = 19.5 → 20, 40 / 3 = 13.33 → 14.
    void categoryMenuHasColumnsAndOneCheckMark() {
        QCOMPARE(CategoryMenuColumnCount(1024), 3);
        QCOMPARE(CategoryMenuColumnCount(641), 3);
        QCOMPARE(CategoryMenuColumnCount(640), 2);
        QCOMPARE(CategoryMenuRows(39, 3), 13);
        QCOMPARE(CategoryMenuRows(39, 2), 20);
        QCOMPARE(CategoryMenuRows(40, 3), 14);

        test::TWindowFixture window;
        // Exchanging two tabs makes the tab order differ from the built-in one, so the walk below
        // shows that the menu follows the tab order, column by column.
        window->Categories().Tabs.Exchange(0, 5);
        window->SelectCategory("Mass");
        window->BuildCategoryMenu();
        const auto* menu = static_cast<TCategoryMenu*>(window->CategoryMenu());
        const auto& columns = menu->Columns();
        QCOMPARE(int(columns.size()), 3);
        QCOMPARE(int(columns[0].size()), 13);
        QCOMPARE(int(columns[2].size()), 13);
        int p = 0;
        int checked = 0;
        for (const auto& column : columns) {
            for (const QAction* item : column) {
                const std::string& tab = window->Categories().Tabs.Text(p++);
                // Menu texts double "&" so that it is not taken as a mnemonic; undoing the
                // doubling gives back the tab text.
                QCOMPARE(item->text().replace("&&", "&").toStdString(), tab);
                if (item->isChecked()) {
                    ++checked;
                    QCOMPARE(tab, std::string("Mass"));
                }
            }
        }
        QCOMPARE(checked, 1);
        // The keyboard starts on the shown category and moves by rows and columns.
        QMenu* popup = window->CategoryMenu();
        popup->popup(window->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // The popup opens with keyboard focus on the button of the shown category, Mass.
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(focused != nullptr);
        QCOMPARE(focused->accessibleName(), QString("Mass"));
        // Right moves one column, which is 13 places on in tab order, since each column holds 13
        // items.
        QTest::keyClick(focused, Qt::Key_Right);
        focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QCOMPARE(focused->accessibleName(), QString::fromStdString(window->Categories().Tabs.Text(
                                                window->Categories().Tabs.IndexOf("Mass") + 13)));
        // Return chooses the focused category and closes the popup.
        QTest::keyClick(focused, Qt::Key_Return);
        QVERIFY(!popup->isVisible());
        QCOMPARE(test::Named<QToolButton>(*window, "cmd_Category")->text(),
                 focused->accessibleName());
        // Choosing an item shows its category.
        columns[1][0]->trigger();
        // columns[1][0] is tab 13, the item right after the 13 items of the first column.
        QCOMPARE(window->Categories().Tabs.TabIndex(), 13);
        QCOMPARE(test::Named<QToolButton>(*window, "cmd_Category")->text(), columns[1][0]->text());
    }

    // Sorting is switched on in both the configuration and the categories' insertion order. After
    // sorting, the first tab is the shown one and the tabs are in TabTextLess order.
    void sortedCategoriesShowTheFirstAlphabetically() {
        test::TWindowFixture window;
        window->SelectCategory("Pressure");
        window->Config().SortCategories = true;
        window->Categories().InsertOrder.SortCategories = true;
        window->SortCategoryTabs();
        const TCategoryTabs& tabs = window->Categories().Tabs;
        QCOMPARE(tabs.TabIndex(), 0);
        QCOMPARE(test::Named<QToolButton>(*window, "cmd_Category")->text(),
                 QString::fromStdString(tabs.Text(0)));
        QCOMPARE(test::Named<QTabBar>(*window, "cat_Select")->tabText(0),
                 QString::fromStdString(tabs.Text(0)));
        QVERIFY(TabTextLess(tabs.Text(0), tabs.Text(1)));
        // A new category takes its alphabetical place and is shown.
        TCategories& categories = window->Categories();
        // A category added while sorting is on is inserted in its alphabetical place, here ahead
        // of every built-in name, and becomes the shown one.
        categories.Item(categories.AddCategory("Aardvark")).Custom = true;
        QCOMPARE(tabs.Text(0), std::string("Aardvark"));
        QCOMPARE(test::Named<QToolButton>(*window, "cmd_Category")->text(), QString("Aardvark"));
        QCOMPARE(test::Named<QTabBar>(*window, "cat_Select")->currentIndex(), 0);
    }

    // "&" is doubled wherever the name becomes a caption, so "R&D" shows as itself. The added
    // category is last in tab order, so it is the last item of the last column, and it carries the
    // check mark as the shown category.
    void ampersandInANameIsShownAsItself() {
        test::TWindowFixture window;
        TCategories& categories = window->Categories();
        categories.Item(categories.AddCategory("R&D")).Custom = true;
        window->SelectCategory("R&D");
        QCOMPARE(test::Named<QToolButton>(*window, "cmd_Category")->text(), QString("R&&D"));
        const int tab = categories.Tabs.IndexOf("R&D");
        QCOMPARE(test::Named<QTabBar>(*window, "cat_Select")->tabText(tab), QString("R&&D"));
        window->BuildCategoryMenu();
        const auto* menu = static_cast<TCategoryMenu*>(window->CategoryMenu());
        const QAction* item = menu->Columns().back().back();
        QCOMPARE(item->text(), QString("R&&D"));
        QVERIFY(item->isChecked());
    }

    // The category button widens for a longer name and returns exactly to its earlier width once
    // that category is removed.
    void categoryButtonFitsTheWidestName() {
        test::TWindowFixture window;
        const int before = test::Named<QToolButton>(*window, "cmd_Category")->width();
        TCategories& categories = window->Categories();
        const int added = categories.AddCategory("A Category Name Wider Than Any Built-In One");
        categories.Item(added).Custom = true;
        QVERIFY(test::Named<QToolButton>(*window, "cmd_Category")->width() > before);
        categories.RemoveCategory(added);
        QCOMPARE(test::Named<QToolButton>(*window, "cmd_Category")->width(), before);
    }

    // Ctrl+Alt+Shift+F12 offers the dump and F11 the dump with values. For each one the watchdog
    // runs the expected handler on the dialog named save_Dialog and counts the dialogs it handled.
    void hiddenKeysSaveTheDump() {
        test::TWindowFixture window;
        test::TModalWatchdog watchdog;
        // The fixture's own settings folder is used, so the files written there can be counted at
        // the end.
        const QString path = window.Settings.Folder() + "/dump";
        watchdog.Expect("save_Dialog", [path](QWidget* dialog) {
            auto* save = qobject_cast<QFileDialog*>(dialog);
            QCOMPARE(save->windowTitle(), QString("Save Dump File As"));
            QCOMPARE(save->nameFilters(), QStringList{"Text Files (*.txt)"});
            ChooseFile(save, path);
        });
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_F12,
                        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(watchdog.Handled(), 1);
        // The name was chosen without an extension, and the file appears with ".txt" added.
        QFile written(path + ".txt");
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        QVERIFY(text.startsWith("\r\nLength\r\n"));
        QVERIFY(text.contains("Total Categories = 39"));
        // The plain dump carries no unit values; those come only from the F11 dump.
        QVERIFY(!text.contains(" = 1000 meter"));
        written.close();

        watchdog.Expect("save_Dialog", [path](QWidget* dialog) {
            auto* save = qobject_cast<QFileDialog*>(dialog);
            ChooseFile(save, path + "-values.txt");
        });
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_F11,
                        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QFile values(path + "-values.txt");
        QVERIFY(values.open(QIODevice::ReadOnly));
        // A name that already ends in ".txt" is written as given.
        QVERIFY(values.readAll().contains("kilometer = 1000 meter\r\n"));

        // Cancelling writes nothing; Ctrl+Alt+F12 without Shift offers nothing at all.
        watchdog.Expect("save_Dialog",
                        [](QWidget* dialog) { qobject_cast<QFileDialog*>(dialog)->reject(); });
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_F12,
                        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        // The cancelled dialog still counts as handled, which makes 3.
        QCOMPARE(watchdog.Handled(), 3);
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_F12,
                        Qt::ControlModifier | Qt::AltModifier);
        // The short wait gives any dialog time to appear, and the watchdog would list it as
        // unexpected.
        QTest::qWait(60);
        QVERIFY(watchdog.Unexpected().isEmpty());
        // Exactly two files exist, the plain dump and the one with values, so the cancelled save
        // wrote nothing.
        QCOMPARE(QDir(window.Settings.Folder()).entryList(QDir::Files).size(), 2);
    }

    // WriteDumpFile returns an error text that names the file. The missing folder cannot be
    // opened. /dev/full opens, but writes to it fail for lack of space; 1 << 16 = 65536 bytes are
    // written there, and that failure must be reported too.
    void dumpWriteErrorIsReported() {
        const QString error =
            WriteDumpFile("/nonexistent-folder/dump.txt", [](std::ostream& out) { out << "x"; });
        QVERIFY(error.contains("/nonexistent-folder/dump.txt"));
        if (QFile::exists("/dev/full")) {
            const QString full = WriteDumpFile(
                "/dev/full", [](std::ostream& out) { out << std::string(1 << 16, 'x'); });
            QVERIFY2(!full.isEmpty(), "a full disk must be reported");
        }
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
