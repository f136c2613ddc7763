// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the menu and the toolbar: clipboard and its enabling rules, Copy Conversion,
// Invert, clearing, the two toggles, the calculator and help.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "support/Named.h"
#include "support/WindowDriver.h"
#include "ui/app/DesktopPlatform.h"
#include "ui/dialogs/Help.h"
#include "ui/window/Calculator.h"
#include "ui/window/InputFilter.h"

using namespace quantora;
using test::SelectedUnit;
using test::SelectUnit;

// Qt Test suite that drives the main window through its named actions, toolbar buttons and
// widgets, then checks enabled states, clipboard text, field contents and stored settings. Each
// test builds its own test::TWindowFixture, so one test's conversions and settings do not reach
// the next. Data-driven tests pair a _data slot, which declares columns and rows, with a slot that
// reads each row through QFETCH. Dialogs and message boxes are handled by a TModalWatchdog or
// TMessageBoxAnswerer, which is created before the action that opens them. A few tests call free
// functions such as InvertedInput, CalculatorProgram, HelpPage and HelpWindowSize directly, with
// no window.
class TestCommands : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before all tests and sets LC_ALL for this process and any program it starts; the
    // expected strings below use '.' as the decimal sign and ',' for thousands.
    void initTestCase() { qputenv("LC_ALL", "C"); }

    // Each row names the widget to focus by object name, whether a line edit's text is selected
    // first, and the expected enabled state of Cut, Copy and Paste; an empty name means nothing is
    // focused.
    void clipboardCommandsFollowTheFocus_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("paste");
        QTest::newRow("input with a selection") << "txt_In" << true << true << true << true;
        QTest::newRow("input without a selection") << "txt_In" << false << false << true << true;
        // The read-only result allows Copy of its selection but never Cut or Paste.
        QTest::newRow("result, read-only") << "txt_Out" << true << false << true << false;
        // A focused list has no text selection of its own, so Cut stays off, but Copy and Paste
        // act on the field the list feeds.
        QTest::newRow("source list acts on the input")
            << "list_In" << false << false << true << true;
        QTest::newRow("target list acts on the result")
            << "list_Out" << false << false << true << false;
        QTest::newRow("nothing focused") << "" << false << false << false << false;
    }
    void clipboardCommandsFollowTheFocus() {
        QFETCH(QString, focus);
        QFETCH(bool, selectAll);
        QFETCH(bool, cut);
        QFETCH(bool, copy);
        QFETCH(bool, paste);
        test::TWindowFixture window;
        // Text on the clipboard makes Paste possible, and the conversion fills both fields, so
        // Copy has something to take.
        QGuiApplication::clipboard()->setText("7");
        test::Convert(*window, "Length", "meter", "foot", "5");
        // With no name given, the input loses focus instead of another widget gaining it.
        if (focus.isEmpty()) {
            test::Named<QLineEdit>(*window, "txt_In")->clearFocus();
        } else {
            auto* control = window->findChild<QWidget*>(focus);
            control->setFocus();
            // selectAll only matters for line edits; the lists ignore that column.
            if (auto* edit = qobject_cast<QLineEdit*>(control); edit != nullptr && selectAll) {
                edit->selectAll();
            }
        }
        // No UpdateEditCommands call comes first, so the window must refresh these actions on
        // focus and selection changes by itself.
        QCOMPARE(test::Named<QAction>(*window, "mnu_EditCut")->isEnabled(), cut);
        QCOMPARE(test::Named<QAction>(*window, "mnu_EditCopy")->isEnabled(), copy);
        QCOMPARE(test::Named<QAction>(*window, "mnu_EditPaste")->isEnabled(), paste);
        // The toolbar buttons share the menu items' state.
        const auto* button = window->findChild<QToolButton*>("cmd_EditCut");
        QCOMPARE(button->isEnabled(), cut);
    }

    void pasteNeedsTextOnTheClipboard() {
        test::TWindowFixture window;
        // Paste is checked with an empty clipboard first, then UpdateEditCommands is called
        // explicitly after new text arrives instead of waiting on a clipboard signal.
        QGuiApplication::clipboard()->clear();
        test::Named<QLineEdit>(*window, "txt_In")->setFocus();
        QVERIFY(!test::Named<QAction>(*window, "mnu_EditPaste")->isEnabled());
        QGuiApplication::clipboard()->setText("3");
        window->UpdateEditCommands();
        QVERIFY(test::Named<QAction>(*window, "mnu_EditPaste")->isEnabled());
    }

    // Copy Conversion needs non-empty input and a selected unit in both lists; each of the three
    // checks removes or restores one of these.
    void copyConversionNeedsInputAndBothUnits() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "foot", "");
        QVERIFY(!test::Named<QAction>(*window, "mnu_EditCopyConv")->isEnabled());
        test::Named<QLineEdit>(*window, "txt_In")->setText("5");
        window->UpdateEditCommands();
        QVERIFY(test::Named<QAction>(*window, "mnu_EditCopyConv")->isEnabled());
        test::Named<QTreeWidget>(*window, "list_In")->clearSelection();
        window->UpdateEditCommands();
        QVERIFY(!test::Named<QAction>(*window, "mnu_EditCopyConv")->isEnabled());
    }

    void copyConversionFollowsADeselectionAtOnce() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "foot", "5");
        QVERIFY(test::Named<QAction>(*window, "mnu_EditCopyConv")->isEnabled());
        // A Ctrl+click takes the selection away: no conversion runs, yet the pair is gone.
        QTreeWidgetItem* foot = test::Named<QTreeWidget>(*window, "list_Out")->currentItem();
        // The item is scrolled into view first, so that its visual rectangle lies inside the
        // viewport the click is sent to.
        test::Named<QTreeWidget>(*window, "list_Out")->scrollToItem(foot);
        QTest::mouseClick(
            test::Named<QTreeWidget>(*window, "list_Out")->viewport(), Qt::LeftButton,
            Qt::ControlModifier,
            test::Named<QTreeWidget>(*window, "list_Out")->visualItemRect(foot).center());
        QVERIFY(test::Named<QTreeWidget>(*window, "list_Out")->selectedItems().isEmpty());
        QVERIFY(!test::Named<QAction>(*window, "mnu_EditCopyConv")->isEnabled());
        QVERIFY(!window->findChild<QToolButton*>("cmd_EditCopyConv")->isEnabled());
        // With list_In cleared, restoring the target unit alone still leaves the command off;
        // selecting list_In's first unit then turns it on without an UpdateEditCommands call.
        test::Named<QTreeWidget>(*window, "list_In")->clearSelection();
        test::Named<QTreeWidget>(*window, "list_Out")->setCurrentItem(foot);
        QVERIFY(!test::Named<QAction>(*window, "mnu_EditCopyConv")->isEnabled());
        test::Named<QTreeWidget>(*window, "list_In")
            ->setCurrentItem(test::Named<QTreeWidget>(*window, "list_In")->topLevelItem(0));
        QVERIFY(test::Named<QAction>(*window, "mnu_EditCopyConv")->isEnabled());
    }

    // With a list focused, Copy takes the whole text of the field that list acts on: list_In gives
    // the input "12.5" and list_Out the result "1250", since 12.5 m is 1250 cm.
    void copyTakesTheSelectionOrTheWholeText() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "centimeter", "12.5");
        test::Named<QTreeWidget>(*window, "list_In")->setFocus();
        test::Named<QAction>(*window, "mnu_EditCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("12.5"));
        test::Named<QTreeWidget>(*window, "list_Out")->setFocus();
        test::Named<QAction>(*window, "mnu_EditCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("1250"));
        test::Named<QLineEdit>(*window, "txt_In")->setFocus();
        // setSelection(1, 2) on "12.5" selects the two characters from position 1, "2."; cutting
        // them leaves "15", and the result is recomputed as 15 m = 1500 cm.
        test::Named<QLineEdit>(*window, "txt_In")->setSelection(1, 2);
        test::Named<QAction>(*window, "mnu_EditCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("2."));
        test::Named<QAction>(*window, "mnu_EditCut")->trigger();
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString("15"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("1500"));
    }

    void copyConversionWritesOneLine() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "foot", "5");
        test::Named<QAction>(*window, "mnu_EditCopyConv")->trigger();
        // The line has the form "<input> <source unit> = <result> <target unit>".
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "5 meter = " + test::Named<QLineEdit>(*window, "txt_Out")->text() + " foot");
        // Fractions has no source unit, and the line holds neither unit name, only "0.5 = 1/2".
        test::Convert(*window, "Fractions", "", "fraction", "0.5");
        test::Named<QAction>(*window, "mnu_EditCopyConv")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("0.5 = 1/2"));
    }

    // Invert moves the result text into the input, swaps the two units and converts again: 1000 m
    // gives 1 km, and 1 km back gives 1000.
    void invertSwapsInputAndUnits() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "kilometer", "1000");
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("1"));
        test::Named<QAction>(*window, "mnu_InvertConversion")->trigger();
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString("1"));
        QCOMPARE(SelectedUnit(test::Named<QTreeWidget>(*window, "list_In")), QString("kilometer"));
        QCOMPARE(SelectedUnit(test::Named<QTreeWidget>(*window, "list_Out")), QString("meter"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("1000"));
    }

    void invertDropsThousandsSeparators() {
        test::TWindowFixture window;
        // The view settings are set before Convert, so the first result already shows thousands
        // separators and two decimals.
        window->Config().ViewType = TViewType::FixedThousands;
        window->Config().Precision = 2;
        test::Convert(*window, "Length", "kilometer", "meter", "1234.5");
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("1,234,500.00"));
        test::Named<QAction>(*window, "mnu_InvertConversion")->trigger();
        // Inverting drops the separators and the ".00", so 1,234,500.00 becomes "1234500";
        // converted back, 1,234,500 m is 1,234.50 km.
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString("1234500"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("1,234.50"));
    }

    // Each row gives a result text, the decimal and thousands signs, and the input text
    // InvertedInput is expected to make from them.
    void invertedInputReadsRegionalNumbers_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("input");
        QTest::newRow("plain") << "39.37007874"
                               << "."
                               << ","
                               << "39.37007874";
        QTest::newRow("thousands") << "1,234,500.25"
                                   << "."
                                   << ","
                                   << "1234500.25";
        // The thousands sign '.' is removed while the decimal comma stays, so "1.234,5" becomes
        // "1234,5".
        QTest::newRow("decimal comma") << "1.234,5"
                                       << ","
                                       << "."
                                       << "1234,5";
        // The exponent loses its plus sign: "1.5E+20" becomes "1.5E20".
        QTest::newRow("scientific") << "1.5E+20"
                                    << "."
                                    << ","
                                    << "1.5E20";
        // With eleven digits the result becomes ten significant digits in exponent form, so the
        // last digit 1 is dropped: 1.23456789E10.
        QTest::newRow("eleven digits become ten") << "12345678901"
                                                  << "."
                                                  << ""
                                                  << "1.23456789E10";
        // Text that is not a number, including a hexadecimal "FF" and the empty string, gives an
        // empty input.
        QTest::newRow("message") << "invalid or incomplete expression"
                                 << "."
                                 << ","
                                 << "";
        QTest::newRow("empty") << ""
                               << "."
                               << ","
                               << "";
        QTest::newRow("hexadecimal is no number") << "FF"
                                                  << "."
                                                  << ","
                                                  << "";
    }
    void invertedInputReadsRegionalNumbers() {
        QFETCH(QString, result);
        QFETCH(QString, decimal);
        QFETCH(QString, thousands);
        QFETCH(QString, input);
        // The strings go to InvertedInput as std::string and come back as QString for the
        // comparison.
        QCOMPARE(QString::fromStdString(InvertedInput(result.toStdString(), decimal.toStdString(),
                                                      thousands.toStdString())),
                 input);
    }

    void invertOfAMessageEmptiesTheInput() {
        test::TWindowFixture window;
        // "5*(" is an incomplete expression, so the result field holds a message; inverting that
        // message leaves the input empty instead of copying the message.
        test::Convert(*window, "Length", "meter", "foot", "5*(");
        test::Named<QAction>(*window, "mnu_InvertConversion")->trigger();
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString());
    }

    void invertInNumbersKeepsTheText() {
        test::TWindowFixture window;
        // In Numbers the result text is moved across unchanged, "FF" included, and then read in
        // the swapped unit, giving 255 again.
        test::Convert(*window, "Numbers", "decimal", "hexadecimal", "255");
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("FF"));
        test::Named<QAction>(*window, "mnu_InvertConversion")->trigger();
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString("FF"));
        QCOMPARE(SelectedUnit(test::Named<QTreeWidget>(*window, "list_In")),
                 QString("hexadecimal"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("255"));
    }

    void invertInPressureSwapsTheTypes() {
        test::TWindowFixture window;
        test::Convert(*window, "Pressure", "kilopascal", "atmosphere", "200");
        // Only the input side is set to Gauge; the output side stays Absolute, so after inverting
        // the two types must have traded places together with the units.
        test::Named<QComboBox>(*window, "cmb_PressureIn")
            ->setCurrentIndex(static_cast<int>(TPressureType::Gauge));
        test::Named<QAction>(*window, "mnu_InvertConversion")->trigger();
        QCOMPARE(test::Named<QComboBox>(*window, "cmb_PressureIn")->currentIndex(),
                 static_cast<int>(TPressureType::Absolute));
        QCOMPARE(test::Named<QComboBox>(*window, "cmb_PressureOut")->currentIndex(),
                 static_cast<int>(TPressureType::Gauge));
        QCOMPARE(SelectedUnit(test::Named<QTreeWidget>(*window, "list_In")), QString("atmosphere"));
    }

    void invertInFractionsOnlyTellsWhy() {
        test::TWindowFixture window;
        // The answerer must exist before the trigger so it can record and close the message box.
        test::TMessageBoxAnswerer boxes;
        test::Convert(*window, "Fractions", "", "fraction", "0.5");
        // Fractions cannot be inverted: only a message appears and the input "0.5" stays as it
        // was.
        test::Named<QAction>(*window, "mnu_InvertConversion")->trigger();
        QCOMPARE(boxes.Texts(), QStringList{"You cannot invert conversions in this category."});
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString("0.5"));
    }

    void clearInputField() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "foot", "5");
        // Clear Text empties both fields and also the input value the current category remembers.
        test::Named<QAction>(*window, "mnu_ClearText")->trigger();
        QVERIFY(test::Named<QLineEdit>(*window, "txt_In")->text().isEmpty());
        QVERIFY(test::Named<QLineEdit>(*window, "txt_Out")->text().isEmpty());
        QVERIFY(window->Categories().Item(window->Categories().Current).Recent.Value.empty());
    }

    void clearConversionMemoryForgetsEveryCategory() {
        test::TWindowFixture window;
        test::Convert(*window, "Mass", "gram", "ounce", "9");
        test::Convert(*window, "Pressure", "bar", "kilopascal", "2");
        test::Named<QComboBox>(*window, "cmb_PressureOut")
            ->setCurrentIndex(static_cast<int>(TPressureType::Gauge));
        // Reset forgets what every category stored: the first tab returns, the pressure type goes
        // back to Absolute and both lists return to their first unit.
        test::Named<QAction>(*window, "mnu_ResetText")->trigger();
        const TCategories& categories = window->Categories();
        QCOMPARE(categories.Tabs.TabIndex(), 0);
        QCOMPARE(test::Named<QComboBox>(*window, "cmb_PressureOut")->currentIndex(),
                 static_cast<int>(TPressureType::Absolute));
        QVERIFY(test::Named<QLineEdit>(*window, "txt_In")->text().isEmpty());
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_In")->currentItem(),
                 test::Named<QTreeWidget>(*window, "list_In")->topLevelItem(0));
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_Out")->currentItem(),
                 test::Named<QTreeWidget>(*window, "list_Out")->topLevelItem(0));
        // Returning to Mass shows that its stored input and target unit were forgotten as well.
        window->SelectCategory("Mass");
        QVERIFY(test::Named<QLineEdit>(*window, "txt_In")->text().isEmpty());
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_Out")->currentItem(),
                 test::Named<QTreeWidget>(*window, "list_Out")->topLevelItem(0));
    }

    void clearConversionMemoryWithGaugePressureForgetsTheShownCategory() {
        test::TWindowFixture window;
        window->SelectCategory("Pressure");
        // Gauge is chosen while Pressure is shown; moving to Mass afterwards leaves that choice in
        // Pressure's stored state at reset time.
        test::Named<QComboBox>(*window, "cmb_PressureIn")
            ->setCurrentIndex(static_cast<int>(TPressureType::Gauge));
        test::Convert(*window, "Mass", "gram", "ounce", "5");
        test::Named<QAction>(*window, "mnu_ResetText")->trigger();
        // The first tab's category is shown again and stores its first units; every other one
        // is empty.
        const TCategories& categories = window->Categories();
        // Categories are numbered from 1 to Count() inclusive; each one must have lost its input,
        // and only the current one may keep units.
        for (int index = 1; index <= categories.Count(); ++index) {
            const TRecent& recent = categories.Item(index).Recent;
            // QVERIFY2 prints the category's name when a check fails.
            QVERIFY2(recent.Value.empty(), categories.Item(index).Name.c_str());
            QVERIFY2(index == categories.Current || (recent.Left.empty() && recent.Right.empty()),
                     categories.Item(index).Name.c_str());
        }
        window->SelectCategory("Mass");
        QVERIFY(test::Named<QLineEdit>(*window, "txt_In")->text().isEmpty());
    }

    void sortToggleReordersTheUnits() {
        test::TWindowFixture window;
        window->SelectCategory("Length");
        // Sorting is on by default, so the captions read first are in sorted order.
        QVERIFY(test::Named<QAction>(*window, "act_SortABC")->isChecked());
        const QStringList sorted = test::Captions(test::Named<QTreeWidget>(*window, "list_In"));
        // The toolbar button and the act_SortABC action share one state, which is also written to
        // Config().SortUnits.
        window->findChild<QToolButton*>("cmd_SortABC")->click();
        QVERIFY(!window->Config().SortUnits);
        QVERIFY(!test::Named<QAction>(*window, "act_SortABC")->isChecked());
        const QStringList built = test::Captions(test::Named<QTreeWidget>(*window, "list_In"));
        QVERIFY(built != sorted);
        // The catalogue's own order: the units as the category was built.
        const TUnits& length = window->Categories().Item(window->Categories().Current);
        // Unit numbers are 1-based, and with sorting off each row's unit carries an Order equal to
        // its row plus one, the order the category was built in.
        for (int row = 0; row < built.size(); ++row) {
            QCOMPARE(length.Unit(row + 1).Order, row + 1);
        }
        window->findChild<QToolButton*>("cmd_SortABC")->click();
        QCOMPARE(test::Captions(test::Named<QTreeWidget>(*window, "list_In")), sorted);
    }

    // Column 1 of list_Out holds each unit's value, shown only while ShowAllResults is on.
    void allResultsToggleShowsAndHidesTheValueColumn() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "foot", "5");
        QVERIFY(!test::Named<QTreeWidget>(*window, "list_Out")->isColumnHidden(1));
        window->findChild<QToolButton*>("cmd_AllResults")->click();
        QVERIFY(!window->Config().ShowAllResults);
        QVERIFY(!test::Named<QAction>(*window, "act_AllResults")->isChecked());
        QVERIFY(test::Named<QTreeWidget>(*window, "list_Out")->isColumnHidden(1));
        // The main result is still computed while the column is hidden.
        test::Named<QLineEdit>(*window, "txt_In")->setText("6");
        QVERIFY(!test::Named<QLineEdit>(*window, "txt_Out")->text().isEmpty());
        window->findChild<QToolButton*>("cmd_AllResults")->click();
        QVERIFY(!test::Named<QTreeWidget>(*window, "list_Out")->isColumnHidden(1));
        // After the column is shown again, the current row's value matches the result for the new
        // input 6, not the earlier 5.
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_Out")->currentItem()->text(1),
                 test::Named<QLineEdit>(*window, "txt_Out")->text());
    }

    void commandShortcutsWorkInTheInput() {
        test::TWindowFixture window;
        // The watchdog handles the modal dialog that Ctrl+U opens, which would otherwise block the
        // test.
        test::TModalWatchdog watchdog;
        test::Convert(*window, "Length", "meter", "kilometer", "1000");
        test::Named<QLineEdit>(*window, "txt_In")->setFocus();
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(test::SelectedUnit(test::Named<QTreeWidget>(*window, "list_In")),
                 QString("kilometer"));
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(test::Named<QLineEdit>(*window, "txt_In")->text().isEmpty());
        // The handler is registered before Ctrl+U so it is ready when frm_Locate opens; it only
        // closes the dialog.
        watchdog.Expect("frm_Locate", [](QWidget* dialog) { dialog->close(); });
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(watchdog.Handled(), 1);
    }

    void hidingTheToolbarIsRemembered() {
        test::TWindowFixture window;
        QVERIFY(!test::Named<QToolBar>(*window, "tb_Toolbar")->isHidden());
        // Hiding through the toolbar's view action stores ShowToolbar as false, and ApplySettings
        // keeps the toolbar hidden.
        test::Named<QToolBar>(*window, "tb_Toolbar")->toggleViewAction()->trigger();
        QVERIFY(test::Named<QToolBar>(*window, "tb_Toolbar")->isHidden());
        QVERIFY(!window->Config().ShowToolbar);
        window->ApplySettings();
        QVERIFY(test::Named<QToolBar>(*window, "tb_Toolbar")->isHidden());
    }

    void calculatorThatCannotStartIsReported() {
        test::TWindowFixture window;
        test::TMessageBoxAnswerer boxes;
        // A path that does not exist fails to start and produces exactly one message.
        window->Config().CalcProgram = "/nonexistent/calculator";
        test::Named<QAction>(*window, "mnu_Calc")->trigger();
        QCOMPARE(boxes.Texts(), QStringList{"Unable to start the Calculator program."});
        // No shell runs the command line: "true;" is no program and ";" separates nothing.
        window->Config().CalcProgram =
            "true; touch " + window.Settings.Folder().toStdString() + "/shell-ran";
        test::Named<QAction>(*window, "mnu_Calc")->trigger();
        // A second message shows that this command line failed to start as well.
        QCOMPARE(boxes.Texts().size(), 2);
        // The wait gives a process that did start time to create the file before its absence is
        // checked.
        QTest::qWait(100);
        QVERIFY(!QFile::exists(window.Settings.Folder() + "/shell-ran"));
        // "true" starts, so the count stays at two.
        window->Config().CalcProgram = "true";
        test::Named<QAction>(*window, "mnu_Calc")->trigger();
        QCOMPARE(boxes.Texts().size(), 2);
    }

    void calculatorSettingIsACommandLine() {
        test::TWindowFixture window;
        test::TMessageBoxAnswerer boxes;
        const QString started = window.Settings.Folder() + "/calculator started";
        // The setting is split like a command line, so the quoted path with a blank reaches touch
        // as one argument.
        window->Config().CalcProgram = ("touch \"" + started + "\"").toStdString();
        test::Named<QAction>(*window, "mnu_Calc")->trigger();
        // The program runs on its own, so the check is retried until the file appears or the
        // timeout ends.
        QTRY_VERIFY(QFile::exists(started));
        // A program file whose path holds a blank is started as it is.
        const QString program = window.Settings.Folder() + "/my calculator";
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\ntouch '" + started + " again'\n").toUtf8());
        script.close();
        // The script only runs if it is executable by its owner.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        window->Config().CalcProgram = program.toStdString();
        test::Named<QAction>(*window, "mnu_Calc")->trigger();
        QTRY_VERIFY(QFile::exists(started + " again"));
        // Neither start produced a message box.
        QVERIFY(boxes.Texts().isEmpty());
    }

    void knownCalculatorsAreLookedUpInOrder() {
        // A calculator name is returned as given, and gnome-calculator is the first known
        // calculator.
        QCOMPARE(CalculatorProgram("kcalc"), QString("kcalc"));
        const QStringList known = desktop::KnownCalculators();
        QVERIFY(known.contains("gnome-calculator"));
        QCOMPARE(known.front(), QString("gnome-calculator"));
    }

    void helpOpensContentsAndMetricPrefixes() {
        test::TWindowFixture window;
        test::Named<QAction>(*window, "mnu_Contents")->trigger();
        QWidgetList help;
        // Help opens as a separate top-level window, so frm_Help is found among the top-level
        // widgets, and exactly one must exist.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "frm_Help") {
                help.append(top);
            }
        }
        QCOMPARE(help.size(), 1);
        auto* page = help.front()->findChild<QTextBrowser*>("txt_Page");
        QVERIFY(page->toPlainText().contains("Metric Prefixes"));
        // The same browser is reused, so page now shows the metric prefixes page.
        test::Named<QAction>(*window, "mnu_MetricPrefixes")->trigger();
        QCOMPARE(page->source().toString(), HelpPage(HelpMetricPrefixes));
        const QString text = page->toPlainText();
        // All 24 SI prefixes must appear on that page.
        for (const char* prefix :
             {"quetta", "ronna", "yotta", "zetta", "exa",   "peta",  "tera",  "giga",
              "mega",   "kilo",  "hecto", "deca",  "deci",  "centi", "milli", "micro",
              "nano",   "pico",  "femto", "atto",  "zepto", "yocto", "ronto", "quecto"}) {
            QVERIFY2(text.contains(prefix), prefix);
        }
        // The loop treats the context numbers from HelpLocateUnit to HelpCustomCategories as
        // contiguous; each must lead to its own page rather than the contents page.
        for (int context = HelpLocateUnit; context <= HelpCustomCategories; ++context) {
            QVERIFY2(HelpPage(context) != HelpPage(HelpContents),
                     qPrintable(QString::number(context)));
        }
        // The help window is closed so it does not stay open after this test.
        help.front()->close();
    }

    void helpFromAModalDialogTakesClicksAndOutlivesIt() {
        test::TWindowFixture window;
        test::TModalWatchdog watchdog;
        // QPointer becomes null if the help window is destroyed, which shows whether it outlives
        // the dialog.
        QPointer<QWidget> help;
        // The handler runs while frm_Setup is open and modal, so the clicks below reach help
        // during the modal loop.
        watchdog.Expect("frm_Setup", [&help](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_Help"), Qt::LeftButton);
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == "frm_Help" && top->isVisible()) {
                    help = top;
                }
            }
            QVERIFY(help != nullptr);
            // The dialog does not block it: a click on a topic opens that topic.
            auto* topics = help->findChild<QListWidget*>("lst_Topics");
            auto* page = help->findChild<QTextBrowser*>("txt_Page");
            // Row 2 of the topic list opens the metric prefixes page.
            const QRect row = topics->visualItemRect(topics->item(2));
            QTest::mouseClick(topics->viewport(), Qt::LeftButton, {}, row.center());
            QCOMPARE(page->source().toString(), HelpPage(HelpMetricPrefixes));
            dialog->close();
        });
        // Preferences opens frm_Setup modally; the trigger returns only after the handler has
        // closed it.
        test::Named<QAction>(*window, "mnu_Preferences")->trigger();
        QCOMPARE(watchdog.Handled(), 1);
        QVERIFY(watchdog.Unexpected().isEmpty());
        // The guarded pointer is read after the dialog has closed, so null means the help window
        // went with the dialog.
        QWidget* const shown = help;
        if (shown == nullptr) {
            QFAIL("The help window closed with the dialog");
        }
        QVERIFY(shown->isVisible());
        // The help window must fit inside its screen's available area.
        const QRect area = shown->screen()->availableGeometry();
        QVERIFY(shown->width() <= area.width() && shown->height() <= area.height());
        shown->close();
    }

    void helpWindowFitsTheScreen() {
        // On a 1920 by 1040 area the help window is 680 by 480.
        QCOMPARE(HelpWindowSize(QSize(1920, 1040)), QSize(680, 480));
        // A 1280 x 900 screen at twice the scale.
        const QSize halved = HelpWindowSize(QSize(640, 422));
        // On a small area the size is only required not to exceed it.
        QVERIFY(halved.width() <= 640 && halved.height() <= 422);
    }
};

// QTEST_MAIN supplies main, creating the application and running every private slot in order; the
// moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
