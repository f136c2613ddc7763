// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "engine/CustomUnitSize.h"
#include "registry/CustomUnits.h"
#include "support/DialogTestHost.h"
#include "support/Named.h"
#include "support/WindowDriver.h"
#include "ui/dialogs/AddCustCat.h"
#include "ui/dialogs/AddCustUnit.h"
#include "ui/dialogs/CustCats.h"
#include "ui/dialogs/CustUnits.h"
#include "ui/dialogs/Help.h"

using namespace quantora;
using namespace quantora::testing;
using quantora::test::Named;

namespace {

// The controls most cases look at.
QListWidget* UnitList(const QWidget& dialog) {
    return Named<QListWidget>(dialog, "lst_CustUnits");
}
QLabel* Stats(const QWidget& dialog) {
    return Named<QLabel>(dialog, "lab_Stats");
}

// Fills the Add/Modify dialog and presses OK; an empty `value` leaves the value as it is.
void EnterUnit(QDialog& dialog, const QString& name, const QString& reference = {},
               const QString& value = {}) {
    Named<QLineEdit>(dialog, "txt_Name")->setText(name);
    // An empty reference also leaves cmb_Unit as it is.
    if (!reference.isEmpty()) {
        Named<QComboBox>(dialog, "cmb_Unit")->setCurrentText(reference);
    }
    if (!value.isEmpty()) {
        Named<QLineEdit>(dialog, "txt_Val")->setText(value);
    }
    QTest::mouseClick(Named<QPushButton>(dialog, "cmd_OK"), Qt::LeftButton);
}

// Reads from the host's current category, so the unit must exist there.
long double FactorOf(TTestHost& host, const std::string& unit) {
    TUnits& category = host.Current();
    return category.Unit(category.FindUnit(unit)).Factor;
}

}  // namespace

class TestCustUnits : public TDialogTests {
    Q_OBJECT

  private slots:
    void init() { StartWatch(); }
    void cleanup() { EndWatch(); }

    void theUnitLimitIsShownInAnErrorBox() {
        TTestHost host;
        host.AddCustomCategory("Full");
        host.SelectCategory("Full");
        TUnits& full = host.Current();
        // Filling a sorted category re-sorts on every unit.
        host.Config().SortUnits = false;
        host.Categories().InsertOrder.SortUnits = false;
        for (int u = 1; u <= MaxUnitsPerCategory; ++u) {
            // Unit u gets factor u, so "u1" has factor 1. Each unit is marked Custom so the dialog
            // lists it.
            full.Unit(full.AddUnit("u" + std::to_string(u), "", u)).Custom = true;
        }
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustUnits dialog(host, nullptr);
        dialog.show();
        const int entries = UnitList(dialog)->count();
        WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) {
            EnterUnit(add, QStringLiteral("one more"), QStringLiteral("u1"), QStringLiteral("2"));
        });
        Named<QPushButton>(dialog, "cmd_Add")->click();
        QCOMPARE(boxes.Shown().back().first, TMessageKind::Error);
        QVERIFY(boxes.Last().contains(QStringLiteral("maximum number of units allowed")));
        QCOMPARE(UnitList(dialog)->count(), entries);
        // The category stays at exactly MaxUnitsPerCategory after the refused add.
        QCOMPARE(full.Count(), MaxUnitsPerCategory);
    }

    void helpOpensTheCustomUnitsPage() {
        TTestHost host;
        Tfrm_CustUnits dialog(host, nullptr);
        dialog.show();
        QTest::mouseClick(Named<QPushButton>(dialog, "cmd_Help"), Qt::LeftButton);
        QCOMPARE(ShownHelpPage(), HelpPage(HelpCustomUnits));
        // Add mode on the current category with "." as the decimal separator and no unit name to
        // edit.
        Tfrm_AddCustUnit add(Tfrm_AddCustUnit::TMode::Add, host.Current(), host.Parser(), ".", {},
                             &dialog);
        add.show();
        QTest::mouseClick(Named<QPushButton>(add, "cmd_Help"), Qt::LeftButton);
        QCOMPARE(ShownHelpPage(), HelpPage(HelpCustomUnits));
    }

    void lockedCategoryTakesNoUnits() {
        TTestHost host;
        host.Current().Locked = true;
        Tfrm_CustUnits dialog(host, nullptr);
        dialog.show();
        SaveShot(dialog, QStringLiteral("custunits-locked"));
        QCOMPARE(Stats(dialog)->text(),
                 QStringLiteral("You cannot add custom units to this category."));
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Add")->isEnabled());
        // A locked category shows an explanation, a disabled and empty list, and a disabled Add
        // button.
        QVERIFY(!UnitList(dialog)->isEnabled());
        QCOMPARE(UnitList(dialog)->count(), 0);
    }

    void doubleClickBesideTheEntriesRunsAdd() {
        TTestHost host;  // Length is shown: no custom units yet
        Tfrm_CustUnits dialog(host, nullptr);
        dialog.show();
        QCOMPARE(UnitList(dialog)->count(), 0);
        WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) { add.reject(); });
        QWidget* empty = UnitList(dialog)->viewport();
        QTest::mouseDClick(empty, Qt::LeftButton, {}, QPoint(5, empty->height() - 5));
        QCOMPARE(Handled(), 1);
    }

    void firstUnitOfAnEmptyCategoryIsItsBaseUnit() {
        TTestHost host;
        host.AddCustomCategory("Mine");
        host.SelectCategory("Mine");
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustUnits dialog(host, nullptr);
        dialog.show();
        QCOMPARE(Named<QComboBox>(dialog, "cmb_Categories")->currentText(), QStringLiteral("Mine"));
        WhenModal(QStringLiteral("frm_AddCustUnit"), [&](QDialog& add) {
            // The information box is shown before the Add dialog opens, so it is already the last
            // box inside the handler.
            QCOMPARE(boxes.Last(),
                     QStringLiteral("You are about to add the first unit for this category.  "
                                    "Please specify a name for this base unit, but not the "
                                    "value."));
            auto* value = Named<QLineEdit>(add, "txt_Val");
            auto* ok = Named<QPushButton>(add, "cmd_OK");
            QCOMPARE(value->text(), QStringLiteral("(Base Unit)"));
            QVERIFY(!value->isEnabled());
            QVERIFY(!Named<QComboBox>(add, "cmb_Unit")->isEnabled());
            // For a base unit the value is fixed to "(Base Unit)" and the reference is disabled.
            // OK waits only for a name.
            QVERIFY(!ok->isEnabled());
            Named<QLineEdit>(add, "txt_Name")->setText(QStringLiteral("widget"));
            QVERIFY(ok->isEnabled());
            SaveShot(add, QStringLiteral("addunit-base"));
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        Named<QPushButton>(dialog, "cmd_Add")->click();
        TUnits& mine = host.Current();
        QCOMPARE(mine.Count(), 1);
        // The only unit sits at index 1 and gets factor 1 with no BasedOn, which makes it the
        // base.
        QCOMPARE(mine.Unit(1).Factor, 1.0L);
        QVERIFY(mine.Unit(1).BasedOn.empty());
        QVERIFY(mine.Unit(1).Custom);
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("widget is the base unit."));
        // The host loaded the category again after the add.
        QCOMPARE(host.loaded.back(), mine.Index);
    }

    void threeFeetAndTheModifyDialogShowingThemAgain() {
        TTestHost host;  // Length is shown
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustUnits dialog(host, nullptr);
        dialog.show();
        WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) {
            EnterUnit(add, QStringLiteral("my yard"), QStringLiteral("foot"), QStringLiteral("3"));
        });
        Named<QPushButton>(dialog, "cmd_Add")->click();
        const long double foot = FactorOf(host, "foot");
        // 1 my yard = 3 foot gives a factor equal to the foot's divided by 3: a unit three times
        // larger gets a factor three times smaller.
        QCOMPARE(FactorOf(host, "my yard"), foot / 3);
        QCOMPARE(host.Current().Unit(host.Current().FindUnit("my yard")).BasedOn,
                 std::string("foot"));
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("1 my yard = 3 foot"));
        SaveShot(dialog, QStringLiteral("custunits"));

        // A second unit defined against the first follows its rename; its factor stays.
        WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) {
            EnterUnit(add, QStringLiteral("my mile"), QStringLiteral("my yard"),
                      QStringLiteral("1760"));
        });
        Named<QPushButton>(dialog, "cmd_Add")->click();
        const long double mile = FactorOf(host, "my mile");
        // Defined against "my yard", the mile's factor becomes foot / 3 / 1760.
        QCOMPARE(mile, foot / 3 / 1760);

        // Only custom units are listed, sorted, so row 0 is "my mile" and row 1 is "my yard".
        UnitList(dialog)->setCurrentRow(1);
        QCOMPARE(UnitList(dialog)->currentItem()->text(), QStringLiteral("my yard"));
        bool shown = false;
        WhenModal(QStringLiteral("frm_AddCustUnit"), [&](QDialog& modify) {
            QCOMPARE(modify.windowTitle(), QStringLiteral("Modify Custom Unit"));
            QCOMPARE(Named<QLineEdit>(modify, "txt_Name")->text(), QStringLiteral("my yard"));
            QCOMPARE(Named<QComboBox>(modify, "cmb_Unit")->currentText(), QStringLiteral("foot"));
            // Shows the value as it was entered, 3, not a figure worked back from the stored
            // factor.
            QCOMPARE(Named<QLineEdit>(modify, "txt_Val")->text(), QStringLiteral("3"));
            shown = true;
            SaveShot(modify, QStringLiteral("addunit-modify"));
            EnterUnit(modify, QStringLiteral("My Yard"));  // a case change of its own name
        });
        Named<QPushButton>(dialog, "cmd_Modify")->click();
        QVERIFY(shown);
        QVERIFY(boxes.Shown().isEmpty());
        TUnits& length = host.Current();
        // The mile's BasedOn follows the rename, and its factor stays exactly as it was.
        QCOMPARE(length.Unit(length.FindUnit("my mile")).BasedOn, std::string("My Yard"));
        QCOMPARE(FactorOf(host, "my mile"), mile);
        // The lookup in lower case still finds the unit, so names are matched ignoring case.
        QCOMPARE(length.Unit(length.FindUnit("my yard")).Name, std::string("My Yard"));
        QCOMPARE(UnitList(dialog)->currentItem()->text(), QStringLiteral("My Yard"));
    }

    void aLongDefinitionIsShownWhole() {
        TTestHost host;  // Length is shown
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustUnits dialog(host, nullptr);
        dialog.show();
        WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) {
            EnterUnit(add, QStringLiteral("my long distance unit"),
                      QStringLiteral("astronomical unit"), QStringLiteral("123456.789"));
        });
        Named<QPushButton>(dialog, "cmd_Add")->click();
        const QLabel& stats = *Stats(dialog);
        QCOMPARE(stats.text(),
                 QStringLiteral("1 my long distance unit = 123456.789 astronomical unit"));
        const QRect room = stats.contentsRect();
        const QRect needed =
            stats.fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, stats.text());
        // The text, word wrapped, must fit inside the label's contents rectangle, so no part of
        // the definition is cut.
        QVERIFY2(room.contains(needed), "the definition is cut");
        QVERIFY(stats.geometry().right() < dialog.width());
    }

    void theAddDialogDoesNotGrowWithTheUnitNames() {
        TTestHost host;
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustUnits dialog(host, nullptr);
        dialog.show();
        std::vector<int> widths;
        // Wide letters. After the first pass the second dialog lists a fifty-character name in
        // cmb_Unit, so a growing combo box would widen the dialog.
        for (const QChar letter : {u'w', u'm'}) {
            WhenModal(QStringLiteral("frm_AddCustUnit"), [&](QDialog& add) {
                widths.push_back(add.width());
                // The buttons share the width alike (to a pixel of rounding), whatever the unit
                // box needs.
                QVERIFY(std::abs(Named<QPushButton>(add, "cmd_Cancel")->width() -
                                 Named<QPushButton>(add, "cmd_OK")->width()) <= 1);
                // The longest name a unit may have, which the next dialog lists.
                EnterUnit(add, QString(50, letter), QStringLiteral("foot"), QStringLiteral("2"));
            });
            Named<QPushButton>(dialog, "cmd_Add")->click();
        }
        QCOMPARE(widths.size(), std::size_t{2});
        // Both Add dialogs open at the same width.
        QCOMPARE(widths[1], widths[0]);
    }

    void checksRunInOrderAndFocusTheNamedControl() {
        TTestHost host;
        TUnits& length = host.Current();
        const int own = length.AddUnit("span", "", 2);
        length.Unit(own).Custom = true;
        test::TMessageBoxAnswerer boxes;
        // Modify mode on the custom unit "span", which has factor 2.
        Tfrm_AddCustUnit form(Tfrm_AddCustUnit::TMode::Modify, length, host.Parser(), ".", "span",
                              nullptr);
        form.show();
        auto* name = Named<QLineEdit>(form, "txt_Name");
        auto* unit = Named<QComboBox>(form, "cmb_Unit");
        auto* value = Named<QLineEdit>(form, "txt_Val");
        auto* ok = Named<QPushButton>(form, "cmd_OK");
        struct Step {
            QString name, reference, value, message;
            QWidget* focus;
        };
        // Each step breaks one check. Steps one and two also carry a zero value, yet report the
        // name or reference, so the checks run in this order. "METER" collides with meter when
        // case is ignored. "Span" makes the unit refer to itself. "3 foot" is not a number. Only
        // the last step reaches the zero check.
        const Step steps[] = {
            {"METER", "meter", "0", QString::fromStdString(UnitCheckMessage(TUnitCheck::NameTaken)),
             name},
            {"SPAN", "Span", "0",
             QString::fromStdString(UnitCheckMessage(TUnitCheck::BasedOnItself)), unit},
            {"span", "meter", "3 foot",
             QString::fromStdString(UnitCheckMessage(TUnitCheck::InvalidValue)), value},
            {"span", "meter", "0", QStringLiteral("The value for a unit cannot be zero."), value},
        };
        for (const Step& step : steps) {
            name->setText(step.name);
            // MatchFixedString matches ignoring case, so "Span" selects the unit "span".
            unit->setCurrentIndex(unit->findText(step.reference, Qt::MatchFixedString));
            value->setText(step.value);
            ok->click();
            QCOMPARE(boxes.Last(), step.message);
            QCOMPARE(boxes.Shown().back().first, TMessageKind::Information);
            QCOMPARE(form.focusWidget(), step.focus);
            QVERIFY(form.isVisible());
        }
        value->setText(QStringLiteral("0.25"));
        ok->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // With meter's factor 1, 1 span = 0.25 meter gives a factor of 1 / 0.25 = 4.
        QCOMPARE(form.Factor(), 4.0L);
    }

    void valueFieldTakesOnlyNumberCharacters() {
        TTestHost host;
        // A comma is the decimal separator here.
        Tfrm_AddCustUnit form(Tfrm_AddCustUnit::TMode::Add, host.Current(), host.Parser(), ",", {},
                              nullptr);
        form.show();
        auto* value = Named<QLineEdit>(form, "txt_Val");
        auto* ok = Named<QPushButton>(form, "cmd_OK");
        QTest::keyClicks(value, QStringLiteral("1x2.5,e(E)*+-/^ab c"));
        // Digits, the comma, e, E, brackets and the five operators are kept. The letters x, a, b
        // and c, the space and the full stop are dropped, since "." is not this form's separator.
        QCOMPARE(value->text(), QStringLiteral("125,e(E)*+-/^"));
        // A valid value alone does not enable OK while the name is empty.
        QVERIFY(!ok->isEnabled());
        Named<QLineEdit>(form, "txt_Name")->setText(QStringLiteral("n"));
        QVERIFY(ok->isEnabled());
    }

    void removeSelectsTheNeighbourAndTheLastLeavesNoSelection() {
        TTestHost host;
        TUnits& length = host.Current();
        for (const char* name : {"aa", "bb"}) {
            const int u = length.AddUnit(name, "", 2);
            length.Unit(u).Custom = true;
        }
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustUnits dialog(host, nullptr);
        dialog.show();
        // Row 1 is "bb". Removing it selects the remaining neighbour, "aa".
        UnitList(dialog)->setCurrentRow(1);
        boxes.SetAnswer(true);
        Named<QPushButton>(dialog, "cmd_Remove")->click();
        QCOMPARE(boxes.Last(),
                 QStringLiteral("Are you sure you want to remove the selected unit?"));
        QCOMPARE(UnitList(dialog)->currentItem()->text(), QStringLiteral("aa"));
        QCOMPARE(length.FindUnit("bb"), -1);
        boxes.SetAnswer(false);
        Named<QPushButton>(dialog, "cmd_Remove")->click();
        // A No answer keeps the unit.
        QCOMPARE(UnitList(dialog)->count(), 1);
        boxes.SetAnswer(true);
        Named<QPushButton>(dialog, "cmd_Remove")->click();
        QCOMPARE(UnitList(dialog)->count(), 0);
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Modify")->isEnabled());
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Remove")->isEnabled());
        // Removing the last unit leaves no selection, so Modify and Remove are disabled and the
        // status line is empty.
        QVERIFY(Stats(dialog)->text().isEmpty());
    }

    void modifyingTheOnlyUnitEditsTheNameAndMakesItTheBase() {
        TTestHost host;
        host.AddCustomCategory("Mine", {{"odd", 2}});
        host.SelectCategory("Mine");
        Tfrm_CustUnits dialog(host, nullptr);
        dialog.show();
        UnitList(dialog)->setCurrentRow(0);
        // A single unit with factor 2 is still described as the base unit.
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("odd is the base unit."));
        WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& modify) {
            QCOMPARE(Named<QLineEdit>(modify, "txt_Val")->text(), QStringLiteral("(Base Unit)"));
            QVERIFY(!Named<QComboBox>(modify, "cmb_Unit")->isEnabled());
            EnterUnit(modify, QStringLiteral("even"));
        });
        Named<QPushButton>(dialog, "cmd_Modify")->click();
        QCOMPARE(host.Current().Unit(1).Name, std::string("even"));
        // Saving the only unit keeps the new name and resets its factor to 1.
        QCOMPARE(host.Current().Unit(1).Factor, 1.0L);
    }

    void customDataMadeInTheDialogsSurvivesARestart() {
        // The settings files outlive the block, so the second window reads what the first one
        // used.
        test::TTempSettings settings;
        test::TMessageBoxAnswerer boxes;
        {
            Tfrm_Main window(settings.Files());
            window.show();
            Tfrm_CustCats cats(window, &window);
            cats.show();
            WhenModal(QStringLiteral("frm_AddCustCat"), [](QDialog& add) {
                Named<QLineEdit>(add, "txt_Name")->setText(QStringLiteral("Garden"));
                QTest::mouseClick(Named<QPushButton>(add, "cmd_OK"), Qt::LeftButton);
            });
            Named<QPushButton>(cats, "cmd_Add")->click();
            QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(),
                     QStringLiteral("Garden"));
            // Captures this, because WhenModal is called again from inside the handler.
            WhenModal(QStringLiteral("frm_CustUnits"), [this](QDialog& dialog) {
                auto& units = dynamic_cast<Tfrm_CustUnits&>(dialog);
                WhenModal(QStringLiteral("frm_AddCustUnit"),
                          [](QDialog& add) { EnterUnit(add, QStringLiteral("plot")); });
                Named<QPushButton>(units, "cmd_Add")->click();
                WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) {
                    // A value written as an expression is accepted: 1/4 gives the 0.25 shown in
                    // the status line.
                    EnterUnit(add, QStringLiteral("bed"), QStringLiteral("plot"),
                              QStringLiteral("1/4"));
                });
                Named<QPushButton>(units, "cmd_Add")->click();
                QCOMPARE(Stats(units)->text(), QStringLiteral("1 bed = 0.25 plot"));
                units.accept();
            });
            Named<QPushButton>(cats, "cmd_Units")->click();
            QCOMPARE(Stats(cats)->text(),
                     QStringLiteral("The selected category contains 2 units."));
            // The main window's input list shows both units already.
            QCOMPARE(test::Captions(test::Named<QTreeWidget>(window, "list_In")).size(), 2);
        }
        // The first window is destroyed at the end of the block, and a fresh one is built on the
        // same files.
        Tfrm_Main window(settings.Files());
        TCategories& categories = window.Categories();
        const int garden = categories.FindCategory("Garden");
        QVERIFY(garden > 0);
        QVERIFY(categories.Item(garden).Custom);
        const TUnits& units = categories.Item(garden);
        QCOMPARE(units.Count(), 2);
        const TUnitEntry& bed = units.Unit(units.FindUnit("bed"));
        // 1 bed = 0.25 plot with plot at factor 1 gives 1 / 0.25 = 4. It is compared as a double.
        QCOMPARE(double(bed.Factor), 4.0);
        QCOMPARE(bed.BasedOn, std::string("plot"));
        QVERIFY(bed.Custom);
        QCOMPARE(units.Unit(units.FindUnit("plot")).Factor, 1.0L);
    }

    void baseUnitAmongOthersIsShownAgainstAnotherUnit() {
        TTestHost host;
        host.AddCustomCategory("Mine", {{"one", 1}, {"two", 0.5L}});
        host.SelectCategory("Mine");
        Tfrm_CustUnits dialog(host, nullptr);
        dialog.show();
        UnitList(dialog)->setCurrentRow(0);
        // Row 0 is "one", with factor 1. Since another unit exists, it is shown against "two"
        // (factor 0.5) instead of as the base: 1 one = 0.5 two.
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("1 one = 0.5 two"));
    }
};

QTEST_MAIN(TestCustUnits)
#include "tst_custunits.moc"
