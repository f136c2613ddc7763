// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion flow of the window: typing, completion, all results, per-category memory, the
// special categories.
#include <QAbstractItemModel>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "support/Named.h"
#include "support/WindowDriver.h"

using namespace quantora;
using test::SelectedUnit;
using test::SelectUnit;

// Every case below builds its own window fixture through test::TWindowFixture.
class TestConversion : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Fixed regional settings: "." decimal and "," thousands.
        qputenv("LC_ALL", "C");
    }

    // Length drops the blank, "x" and "," (the thousands separator under the C locale), and keeps
    // digits, ".", "e"/"E", operators and brackets. "°" is refused as non-ASCII. Numbers keeps
    // digits and letters and drops "+", "." and "-".
    void keyFilterAdmitsNumberCharacters_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Length refuses blank, letters and the other separator")
            << "Length"
            << "1 x,2.5e3*(4)-/^E+"
            << "12.5e3*(4)-/^E+";
        QTest::newRow("Length refuses characters beyond ASCII") << "Length"
                                                                << "3°4"
                                                                << "34";
        QTest::newRow("Numbers takes digits and letters only") << "Numbers"
                                                               << "+F.1a-z"
                                                               << "F1az";
    }
    void keyFilterAdmitsNumberCharacters() {
        QFETCH(QString, category);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        test::TWindowFixture window;
        window->SelectCategory(category.toStdString());
        // Selecting a category brings back the input it remembers, so the field is cleared and
        // only the typed keys remain.
        test::Named<QLineEdit>(*window, "txt_In")->clear();
        QTest::keyClicks(test::Named<QLineEdit>(*window, "txt_In"), typed);
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), shown);
    }

    // Pasting bypasses the key filter, so refused characters reach the input and the result field
    // shows the parser's error text.
    void pastedTextIsNotFiltered() {
        test::TWindowFixture window;
        window->SelectCategory("Length");
        test::Named<QLineEdit>(*window, "txt_In")->clear();
        QGuiApplication::clipboard()->setText("2 x");
        test::Named<QLineEdit>(*window, "txt_In")->setFocus();
        test::Named<QAction>(*window, "mnu_EditPaste")->trigger();
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString("2 x"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(),
                 QString("invalid or incomplete expression"));
    }

    // The input holds at most 1024 UTF-16 code units, and the emoji takes two of them. 1023 ones
    // plus the emoji would be 1025, so the emoji is dropped rather than split. 600 emoji are 1200
    // units, which is cut to 512 whole emoji. 1022 ones, the emoji and the existing "5" would be
    // 1025, so the emoji goes. "5", 1021 ones and the emoji make exactly 1024, so the emoji stays
    // whole.
    void pasteCutAtTheLimitKeepsWholeCharacters_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        const QString emoji = QString::fromUtf8("😀");
        QTest::newRow("the last character would be cut in half")
            << "" << 0 << QString(1023, '1') + emoji << QString(1023, '1');
        QTest::newRow("only whole characters of a long paste")
            << "" << 0 << emoji.repeated(600) << emoji.repeated(512);
        QTest::newRow("a half before the text already there")
            << "5" << 0 << QString(1022, '1') + emoji << QString(1022, '1') + "5";
        QTest::newRow("a paste that fits is kept whole")
            << "5" << 1 << QString(1021, '1') + emoji << "5" + QString(1021, '1') + emoji;
    }
    void pasteCutAtTheLimitKeepsWholeCharacters() {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        test::TWindowFixture window;
        window->SelectCategory("Length");
        test::Named<QLineEdit>(*window, "txt_In")->setText(before);
        test::Named<QLineEdit>(*window, "txt_In")->setFocus();
        // The cursor decides where the paste lands: position 0 puts it before the existing "5",
        // and position 1 puts it after.
        test::Named<QLineEdit>(*window, "txt_In")->setCursorPosition(cursor);
        QGuiApplication::clipboard()->setText(pasted);
        test::Named<QAction>(*window, "mnu_EditPaste")->trigger();
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), shown);
        // The same holds for text set from code, and the memory holds what is shown.
        test::Named<QLineEdit>(*window, "txt_In")
            ->setText(QString(1023, '1') + QString::fromUtf8("😀"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString(1023, '1'));
        // FindCategory gives the index for Item. The remembered Recent.Value must equal the cut
        // text, not the longer text that was set.
        const int length = window->Categories().FindCategory("Length");
        QCOMPARE(QString::fromStdString(window->Categories().Item(length).Recent.Value),
                 test::Named<QLineEdit>(*window, "txt_In")->text());
    }

    // Input that ends in an operator, an exponent mark or a point is converted as if completed by
    // the digit given in each row name. Meter to centimeter multiplies by 100, so 12+0 gives 1200,
    // 3*1 gives 300, 2E0 gives 200 and 5.0 gives 500.
    void danglingInputIsCompleted_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("12+ converts 12+0") << "12+"
                                           << "1200";
        QTest::newRow("3* converts 3*1") << "3*"
                                         << "300";
        QTest::newRow("2E converts 2E0") << "2E"
                                         << "200";
        QTest::newRow("5. converts 5.0") << "5."
                                         << "500";
    }
    void danglingInputIsCompleted() {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "centimeter", "");
        QTest::keyClicks(test::Named<QLineEdit>(*window, "txt_In"), typed);
        // The completion is used only for converting; the input itself is left as typed.
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), typed);
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), result);
    }

    // Relies on the default configuration showing all results. The input 3.5*2 is 7 foot, and
    // selecting each target row in turn must put exactly that row's value column into the result
    // field.
    void everyResultMatchesTheResultField() {
        test::TWindowFixture window;
        QVERIFY(window->Config().ShowAllResults);
        test::Convert(*window, "Length", "foot", "meter", "");
        QTest::keyClicks(test::Named<QLineEdit>(*window, "txt_In"), "3.5*2");
        for (int row = 0; row < test::Named<QTreeWidget>(*window, "list_Out")->topLevelItemCount();
             ++row) {
            test::Named<QTreeWidget>(*window, "list_Out")
                ->setCurrentItem(test::Named<QTreeWidget>(*window, "list_Out")->topLevelItem(row));
            QCOMPARE(test::Named<QTreeWidget>(*window, "list_Out")->topLevelItem(row)->text(1),
                     test::Named<QLineEdit>(*window, "txt_Out")->text());
            QVERIFY(!test::Named<QLineEdit>(*window, "txt_Out")->text().isEmpty());
        }
        // Typing refreshes every row, not only the selected one.
        const QString before =
            test::Named<QTreeWidget>(*window, "list_Out")->topLevelItem(0)->text(1);
        // Appending "0" makes the expression 3.5*20, which is 70 foot, so row 0's value must
        // change even though that row is not selected.
        QTest::keyClick(test::Named<QLineEdit>(*window, "txt_In"), Qt::Key_0);
        QVERIFY(test::Named<QTreeWidget>(*window, "list_Out")->topLevelItem(0)->text(1) != before);
    }

    // Each category keeps its own input, source unit and target unit; switching away and back
    // restores them and gives the same result.
    void eachCategoryRemembersItsConversion() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "foot", "5");
        const QString result = test::Named<QLineEdit>(*window, "txt_Out")->text();
        test::Convert(*window, "Mass", "gram", "ounce", "9");
        window->SelectCategory("Length");
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString("5"));
        QCOMPARE(SelectedUnit(test::Named<QTreeWidget>(*window, "list_In")), QString("meter"));
        QCOMPARE(SelectedUnit(test::Named<QTreeWidget>(*window, "list_Out")), QString("foot"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), result);
        // The category is named here in lower case and is still found, which restores the Mass
        // conversion.
        window->SelectCategory("mass");
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString("9"));
        QCOMPARE(SelectedUnit(test::Named<QTreeWidget>(*window, "list_Out")), QString("ounce"));
    }

    // The desktop's search opens the window on a conversion, also on the category shown.
    void theWindowOpensOnAConversionTheSearchNames() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "foot", "5");
        // The text is category, source unit, target unit and input, separated by tabs; 2 inch is
        // 5.08 centimeter.
        window->OpenOnConversion("Length\tinch\tcentimeter\t2");
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString("2"));
        QCOMPARE(SelectedUnit(test::Named<QTreeWidget>(*window, "list_In")), QString("inch"));
        QCOMPARE(SelectedUnit(test::Named<QTreeWidget>(*window, "list_Out")),
                 QString("centimeter"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("5.08"));
        // This one also switches category: 60 mile/hour is 96.56064 kilometer/hour.
        window->OpenOnConversion("Speed\tmile/hour\tkilometer/hour\t60");
        QCOMPARE(test::Named<QToolButton>(*window, "cmd_Category")->text(), QString("Speed"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("96.56064"));
        // Texts that name no conversion of a shown category change nothing.
        for (const char* text : {"", "Speed", "No such category\ta\tb\t1", "Speed\t\t\t",
                                 "Length\tmile/hour\tkilometer/hour\t7\textra"}) {
            // Each text is rejected: an empty text, a category alone, an unknown category, empty
            // fields, and units of another category with a fifth field. None of them changes the
            // category or the input.
            window->OpenOnConversion(text);
            QCOMPARE(test::Named<QToolButton>(*window, "cmd_Category")->text(), QString("Speed"));
            QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString("60"));
        }
    }

    // A category is loaded once per switch: one refill of the lists (seen as one reset of the
    // source list), whatever path the switch takes.
    void aCategorySwitchLoadsTheCategoryOnce() {
        test::TWindowFixture window;
        int loads = 0;
        // Counts resets of the source list's model, one per refill of the lists.
        connect(test::Named<QTreeWidget>(*window, "list_In")->model(),
                &QAbstractItemModel::modelReset, this, [&loads] { ++loads; });
        for (const char* category :
             {"Mass", "Length", "Fractions", "Pressure", "Numbers", "Temperature", "Area"}) {
            window->SelectCategory(category);
        }
        // Seven different categories in a row give seven loads, so no path loads a category twice.
        QCOMPARE(loads, 7);
        QCOMPARE(test::Named<QToolButton>(*window, "cmd_Category")->text(), QString("Area"));
        // Choosing the category already shown loads it again, as after a change to its units.
        window->SelectCategory("Area");
        QCOMPARE(loads, 8);
        // Choosing tab 0 on the tab bar goes through the same loading as SelectCategory and counts
        // one more.
        test::Named<QTabBar>(*window, "cat_Select")->setCurrentIndex(0);
        QCOMPARE(loads, 9);
    }

    // Recent holds the remembered input, source unit and target unit. Names that match no unit of
    // the category leave the first row selected in each list.
    void unknownRememberedUnitSelectsTheFirst() {
        test::TWindowFixture window;
        const int length = window->Categories().FindCategory("Length");
        window->Categories().Item(length).Recent = TRecent{"4", "no such unit", "METER"};
        window->SelectCategory("Length");
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_In")->currentItem(),
                 test::Named<QTreeWidget>(*window, "list_In")->topLevelItem(0));
        // The comparison is exact: "METER" is not "meter".
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_Out")->currentItem(),
                 test::Named<QTreeWidget>(*window, "list_Out")->topLevelItem(0));
        // The remembered input is kept even though both units were replaced.
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString("4"));
        // The first units are now what the category remembers.
        QCOMPARE(QString::fromStdString(window->Categories().Item(length).Recent.Left),
                 test::Named<QTreeWidget>(*window, "list_In")->topLevelItem(0)->text(0));
    }

    // Fractions has no source units, so the source list is hidden and an instruction label takes
    // its place; leaving the category swaps them back.
    void fractionsShowTheLabelInsteadOfTheSourceList() {
        test::TWindowFixture window;
        window->SelectCategory("Fractions");
        QVERIFY(test::Named<QTreeWidget>(*window, "list_In")->isHidden());
        QVERIFY(!test::Named<QLabel>(*window, "lab_Fractions")->isHidden());
        QCOMPARE(test::Named<QLabel>(*window, "lab_Fractions")->text(),
                 QString("Enter a decimal number or a fraction"));
        SelectUnit(test::Named<QTreeWidget>(*window, "list_Out"), "fraction");
        test::Named<QLineEdit>(*window, "txt_In")->setText("0.75");
        // With the fraction target, 0.75 is shown as 3/4.
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("3/4"));
        window->SelectCategory("Length");
        QVERIFY(!test::Named<QTreeWidget>(*window, "list_In")->isHidden());
        QVERIFY(test::Named<QLabel>(*window, "lab_Fractions")->isHidden());
    }

    // Area serves as the reference because it shows no pressure selectors. With the selectors
    // shown, each list moves down by one selector height plus a scaled gap of 6 and shrinks by the
    // same amount, so its bottom stays where it was.
    void pressureSelectorsMoveTheListsAndConvert() {
        test::TWindowFixture window;
        window->SelectCategory("Area");
        const QRect areaList = test::Named<QTreeWidget>(*window, "list_In")->geometry();
        QVERIFY(test::Named<QComboBox>(*window, "cmb_PressureIn")->isHidden());
        test::Convert(*window, "Pressure", "atmosphere", "kilopascal", "1");
        QVERIFY(!test::Named<QComboBox>(*window, "cmb_PressureIn")->isHidden());
        QVERIFY(!test::Named<QComboBox>(*window, "cmb_PressureOut")->isHidden());
        const int shift =
            test::Named<QComboBox>(*window, "cmb_PressureIn")->height() + window->Scaled(6);
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_In")->y(), areaList.y() + shift);
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_In")->height(), areaList.height() - shift);
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_Out")->y(),
                 test::Named<QTreeWidget>(*window, "list_In")->y());
        const QString absolute = test::Named<QLineEdit>(*window, "txt_Out")->text();
        // The cast picks the Gauge row, so the combo rows must follow the TPressureType order; a
        // gauge target must give a different value than the absolute one.
        test::Named<QComboBox>(*window, "cmb_PressureOut")
            ->setCurrentIndex(static_cast<int>(TPressureType::Gauge));
        QVERIFY(test::Named<QLineEdit>(*window, "txt_Out")->text() != absolute);
        window->SelectCategory("Area");
        // Leaving Pressure restores the list geometry exactly and hides the selectors again.
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_In")->geometry(), areaList);
        QVERIFY(test::Named<QComboBox>(*window, "cmb_PressureIn")->isHidden());
    }

    // Clearing the target selection keeps the last result, 2 meter as 200 centimeter. The next
    // input change then finds no target and empties the result.
    void lostTargetKeepsTheResultUntilTheNextChange() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "centimeter", "2");
        test::Named<QTreeWidget>(*window, "list_Out")->clearSelection();
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("200"));
        test::Named<QLineEdit>(*window, "txt_In")->setText("3");
        QVERIFY(test::Named<QLineEdit>(*window, "txt_Out")->text().isEmpty());
        const int length = window->Categories().FindCategory("Length");
        // The remembered conversion keeps the new input and the source unit, with an empty target
        // unit.
        QCOMPARE(window->Categories().Item(length).Recent, (TRecent{"3", "meter", ""}));
    }

    // A category added without units shows empty lists, and any input gives an empty result rather
    // than an error.
    void categoryWithoutUnitsShowsNothing() {
        test::TWindowFixture window;
        window->Categories().AddCategory("Empty Things");
        window->SelectCategory("Empty Things");
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_In")->topLevelItemCount(), 0);
        QCOMPARE(test::Named<QTreeWidget>(*window, "list_Out")->topLevelItemCount(), 0);
        test::Named<QLineEdit>(*window, "txt_In")->setText("5");
        QVERIFY(test::Named<QLineEdit>(*window, "txt_Out")->text().isEmpty());
    }
};

QTEST_MAIN(TestConversion)
#include "tst_conversion.moc"
