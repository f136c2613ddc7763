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

namespace {

// Fills the Add/Modify dialog and presses OK; an empty `value` leaves the value as it is.
void EnterUnit(QDialog& dialog, const QString& name, const QString& reference = {},
               const QString& value = {}) {
    auto& form = dynamic_cast<Tfrm_AddCustUnit&>(dialog);
    form.txt_Name->setText(name);
    if (!reference.isEmpty()) {
        form.cmb_Unit->setCurrentText(reference);
    }
    if (!value.isEmpty()) {
        form.txt_Val->setText(value);
    }
    QTest::mouseClick(form.cmd_OK, Qt::LeftButton);
}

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
            full.Unit(full.AddUnit("u" + std::to_string(u), "", u)).Custom = true;
        }
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustUnits dialog(host, nullptr, nullptr);
        dialog.show();
        const int entries = dialog.lst_CustUnits->count();
        WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) {
            EnterUnit(add, QStringLiteral("one more"), QStringLiteral("u1"), QStringLiteral("2"));
        });
        dialog.cmd_AddClick();
        QCOMPARE(boxes.Shown().back().first, TMessageKind::Error);
        QVERIFY(boxes.Last().contains(QStringLiteral("maximum number of units allowed")));
        QCOMPARE(dialog.lst_CustUnits->count(), entries);
        QCOMPARE(full.Count(), MaxUnitsPerCategory);
    }

    void helpOpensTheCustomUnitsPage() {
        TTestHost host;
        Tfrm_CustUnits dialog(host, nullptr, nullptr);
        dialog.show();
        QTest::mouseClick(dialog.cmd_Help, Qt::LeftButton);
        QCOMPARE(ShownHelpPage(), HelpPage(HelpCustomUnits));
        Tfrm_AddCustUnit add(Tfrm_AddCustUnit::AddMode, host.Current(), host.Parser(), ".", {},
                             &dialog);
        add.show();
        QTest::mouseClick(add.cmd_Help, Qt::LeftButton);
        QCOMPARE(ShownHelpPage(), HelpPage(HelpCustomUnits));
    }

    void lockedCategoryTakesNoUnits() {
        TTestHost host;
        host.Current().Locked = true;
        Tfrm_CustUnits dialog(host, nullptr, nullptr);
        dialog.show();
        SaveShot(dialog, QStringLiteral("custunits-locked"));
        QCOMPARE(dialog.lab_Stats->text(),
                 QStringLiteral("You cannot add custom units to this category."));
        QVERIFY(!dialog.cmd_Add->isEnabled());
        QVERIFY(!dialog.lst_CustUnits->isEnabled());
        QCOMPARE(dialog.lst_CustUnits->count(), 0);
    }

    void doubleClickBesideTheEntriesRunsAdd() {
        TTestHost host;  // Length is shown: no custom units yet
        Tfrm_CustUnits dialog(host, nullptr, nullptr);
        dialog.show();
        QCOMPARE(dialog.lst_CustUnits->count(), 0);
        WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) { add.reject(); });
        QWidget* empty = dialog.lst_CustUnits->viewport();
        QTest::mouseDClick(empty, Qt::LeftButton, {}, QPoint(5, empty->height() - 5));
        QCOMPARE(Handled(), 1);
    }

    void firstUnitOfAnEmptyCategoryIsItsBaseUnit() {
        TTestHost host;
        host.AddCustomCategory("Mine");
        host.SelectCategory("Mine");
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustUnits dialog(host, nullptr, nullptr);
        dialog.show();
        QCOMPARE(dialog.cmb_Categories->currentText(), QStringLiteral("Mine"));
        WhenModal(QStringLiteral("frm_AddCustUnit"), [&](QDialog& add) {
            auto& form = dynamic_cast<Tfrm_AddCustUnit&>(add);
            QCOMPARE(boxes.Last(),
                     QStringLiteral("You are about to add the first unit for this category.  "
                                    "Please specify a name for this base unit, but not the "
                                    "value."));
            QCOMPARE(form.txt_Val->text(), QStringLiteral("(Base Unit)"));
            QVERIFY(!form.txt_Val->isEnabled());
            QVERIFY(!form.cmb_Unit->isEnabled());
            QVERIFY(!form.cmd_OK->isEnabled());
            form.txt_Name->setText(QStringLiteral("widget"));
            QVERIFY(form.cmd_OK->isEnabled());
            SaveShot(form, QStringLiteral("addunit-base"));
            QTest::mouseClick(form.cmd_OK, Qt::LeftButton);
        });
        dialog.cmd_AddClick();
        TUnits& mine = host.Current();
        QCOMPARE(mine.Count(), 1);
        QCOMPARE(mine.Unit(1).Factor, 1.0L);
        QVERIFY(mine.Unit(1).BasedOn.empty());
        QVERIFY(mine.Unit(1).Custom);
        QCOMPARE(dialog.lab_Stats->text(), QStringLiteral("widget is the base unit."));
        QCOMPARE(host.loaded.back(), mine.Index);
    }

    void threeFeetAndTheModifyDialogShowingThemAgain() {
        TTestHost host;  // Length is shown
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustUnits dialog(host, nullptr, nullptr);
        dialog.show();
        WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) {
            EnterUnit(add, QStringLiteral("my yard"), QStringLiteral("foot"), QStringLiteral("3"));
        });
        dialog.cmd_AddClick();
        const long double foot = FactorOf(host, "foot");
        QCOMPARE(FactorOf(host, "my yard"), foot / 3);
        QCOMPARE(host.Current().Unit(host.Current().FindUnit("my yard")).BasedOn,
                 std::string("foot"));
        QCOMPARE(dialog.lab_Stats->text(), QStringLiteral("1 my yard = 3 foot"));
        SaveShot(dialog, QStringLiteral("custunits"));

        // A second unit defined against the first follows its rename; its factor stays.
        WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) {
            EnterUnit(add, QStringLiteral("my mile"), QStringLiteral("my yard"),
                      QStringLiteral("1760"));
        });
        dialog.cmd_AddClick();
        const long double mile = FactorOf(host, "my mile");
        QCOMPARE(mile, foot / 3 / 1760);

        dialog.lst_CustUnits->setCurrentRow(1);
        QCOMPARE(dialog.lst_CustUnits->currentItem()->text(), QStringLiteral("my yard"));
        bool shown = false;
        WhenModal(QStringLiteral("frm_AddCustUnit"), [&](QDialog& modify) {
            auto& form = dynamic_cast<Tfrm_AddCustUnit&>(modify);
            QCOMPARE(form.windowTitle(), QStringLiteral("Modify Custom Unit"));
            QCOMPARE(form.txt_Name->text(), QStringLiteral("my yard"));
            QCOMPARE(form.cmb_Unit->currentText(), QStringLiteral("foot"));
            QCOMPARE(form.txt_Val->text(), QStringLiteral("3"));
            shown = true;
            SaveShot(form, QStringLiteral("addunit-modify"));
            EnterUnit(modify, QStringLiteral("My Yard"));  // a case change of its own name
        });
        dialog.cmd_ModifyClick();
        QVERIFY(shown);
        QVERIFY(boxes.Shown().isEmpty());
        TUnits& length = host.Current();
        QCOMPARE(length.Unit(length.FindUnit("my mile")).BasedOn, std::string("My Yard"));
        QCOMPARE(FactorOf(host, "my mile"), mile);
        QCOMPARE(length.Unit(length.FindUnit("my yard")).Name, std::string("My Yard"));
        QCOMPARE(dialog.lst_CustUnits->currentItem()->text(), QStringLiteral("My Yard"));
    }

    void aLongDefinitionIsShownWhole() {
        TTestHost host;  // Length is shown
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustUnits dialog(host, nullptr, nullptr);
        dialog.show();
        WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) {
            EnterUnit(add, QStringLiteral("my long distance unit"),
                      QStringLiteral("astronomical unit"), QStringLiteral("123456.789"));
        });
        dialog.cmd_AddClick();
        const QLabel& stats = *dialog.lab_Stats;
        QCOMPARE(stats.text(),
                 QStringLiteral("1 my long distance unit = 123456.789 astronomical unit"));
        const QRect room = stats.contentsRect();
        const QRect needed =
            stats.fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, stats.text());
        QVERIFY2(room.contains(needed), "the definition is cut");
        QVERIFY(stats.geometry().right() < dialog.width());
    }

    void theAddDialogDoesNotGrowWithTheUnitNames() {
        TTestHost host;
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustUnits dialog(host, nullptr, nullptr);
        dialog.show();
        std::vector<int> widths;
        for (const QChar letter : {u'w', u'm'}) {
            WhenModal(QStringLiteral("frm_AddCustUnit"), [&](QDialog& add) {
                auto& form = dynamic_cast<Tfrm_AddCustUnit&>(add);
                widths.push_back(form.width());
                // The buttons share the width alike (to a pixel of rounding), whatever the unit
                // box needs.
                QVERIFY(std::abs(form.cmd_Cancel->width() - form.cmd_OK->width()) <= 1);
                // The longest name a unit may have, which the next dialog lists.
                EnterUnit(add, QString(50, letter), QStringLiteral("foot"), QStringLiteral("2"));
            });
            dialog.cmd_AddClick();
        }
        QCOMPARE(widths.size(), std::size_t{2});
        QCOMPARE(widths[1], widths[0]);
    }

    void checksRunInOrderAndFocusTheNamedControl() {
        TTestHost host;
        TUnits& length = host.Current();
        const int own = length.AddUnit("span", "", 2);
        length.Unit(own).Custom = true;
        test::TMessageBoxAnswerer boxes;
        Tfrm_AddCustUnit form(Tfrm_AddCustUnit::ModifyMode, length, host.Parser(), ".", "span",
                              nullptr);
        form.show();
        struct Step {
            QString name, reference, value, message;
            QWidget* focus;
        };
        const Step steps[] = {
            {"METER", "meter", "0", QString::fromStdString(UnitCheckMessage(TUnitCheck::NameTaken)),
             form.txt_Name},
            {"SPAN", "Span", "0",
             QString::fromStdString(UnitCheckMessage(TUnitCheck::BasedOnItself)), form.cmb_Unit},
            {"span", "meter", "3 foot",
             QString::fromStdString(UnitCheckMessage(TUnitCheck::InvalidValue)), form.txt_Val},
            {"span", "meter", "0", QStringLiteral("The value for a unit cannot be zero."),
             form.txt_Val},
        };
        for (const Step& step : steps) {
            form.txt_Name->setText(step.name);
            form.cmb_Unit->setCurrentIndex(
                form.cmb_Unit->findText(step.reference, Qt::MatchFixedString));
            form.txt_Val->setText(step.value);
            form.cmd_OKClick();
            QCOMPARE(boxes.Last(), step.message);
            QCOMPARE(boxes.Shown().back().first, TMessageKind::Information);
            QCOMPARE(form.focusWidget(), step.focus);
            QVERIFY(form.isVisible());
        }
        form.txt_Val->setText(QStringLiteral("0.25"));
        form.cmd_OKClick();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.Factor(), 4.0L);
    }

    void valueFieldTakesOnlyNumberCharacters() {
        TTestHost host;
        Tfrm_AddCustUnit form(Tfrm_AddCustUnit::AddMode, host.Current(), host.Parser(), ",", {},
                              nullptr);
        form.show();
        QTest::keyClicks(form.txt_Val, QStringLiteral("1x2.5,e(E)*+-/^ab c"));
        QCOMPARE(form.txt_Val->text(), QStringLiteral("125,e(E)*+-/^"));
        QVERIFY(!form.cmd_OK->isEnabled());
        form.txt_Name->setText(QStringLiteral("n"));
        QVERIFY(form.cmd_OK->isEnabled());
    }

    void removeSelectsTheNeighbourAndTheLastLeavesNoSelection() {
        TTestHost host;
        TUnits& length = host.Current();
        for (const char* name : {"aa", "bb"}) {
            const int u = length.AddUnit(name, "", 2);
            length.Unit(u).Custom = true;
        }
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustUnits dialog(host, nullptr, nullptr);
        dialog.show();
        dialog.lst_CustUnits->setCurrentRow(1);
        boxes.SetAnswer(true);
        dialog.cmd_RemoveClick();
        QCOMPARE(boxes.Last(),
                 QStringLiteral("Are you sure you want to remove the selected unit?"));
        QCOMPARE(dialog.lst_CustUnits->currentItem()->text(), QStringLiteral("aa"));
        QCOMPARE(length.FindUnit("bb"), -1);
        boxes.SetAnswer(false);
        dialog.cmd_RemoveClick();
        QCOMPARE(dialog.lst_CustUnits->count(), 1);
        boxes.SetAnswer(true);
        dialog.cmd_RemoveClick();
        QCOMPARE(dialog.lst_CustUnits->count(), 0);
        QVERIFY(!dialog.cmd_Modify->isEnabled());
        QVERIFY(!dialog.cmd_Remove->isEnabled());
        QVERIFY(dialog.lab_Stats->text().isEmpty());
    }

    void modifyingTheOnlyUnitEditsTheNameAndMakesItTheBase() {
        TTestHost host;
        host.AddCustomCategory("Mine", {{"odd", 2}});
        host.SelectCategory("Mine");
        Tfrm_CustUnits dialog(host, nullptr, nullptr);
        dialog.show();
        dialog.lst_CustUnits->setCurrentRow(0);
        QCOMPARE(dialog.lab_Stats->text(), QStringLiteral("odd is the base unit."));
        WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& modify) {
            auto& form = dynamic_cast<Tfrm_AddCustUnit&>(modify);
            QCOMPARE(form.txt_Val->text(), QStringLiteral("(Base Unit)"));
            QVERIFY(!form.cmb_Unit->isEnabled());
            EnterUnit(modify, QStringLiteral("even"));
        });
        dialog.cmd_ModifyClick();
        QCOMPARE(host.Current().Unit(1).Name, std::string("even"));
        QCOMPARE(host.Current().Unit(1).Factor, 1.0L);
    }

    void customDataMadeInTheDialogsSurvivesARestart() {
        test::TTempSettings settings;
        test::TMessageBoxAnswerer boxes;
        {
            Tfrm_Main window(settings.Files());
            window.show();
            Tfrm_CustCats cats(window, &window);
            cats.show();
            WhenModal(QStringLiteral("frm_AddCustCat"), [](QDialog& add) {
                dynamic_cast<Tfrm_AddCustCat&>(add).txt_Name->setText(QStringLiteral("Garden"));
                QTest::mouseClick(dynamic_cast<Tfrm_AddCustCat&>(add).cmd_OK, Qt::LeftButton);
            });
            cats.cmd_AddClick();
            QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(),
                     QStringLiteral("Garden"));
            WhenModal(QStringLiteral("frm_CustUnits"), [this](QDialog& dialog) {
                auto& units = dynamic_cast<Tfrm_CustUnits&>(dialog);
                WhenModal(QStringLiteral("frm_AddCustUnit"),
                          [](QDialog& add) { EnterUnit(add, QStringLiteral("plot")); });
                units.cmd_AddClick();
                WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) {
                    EnterUnit(add, QStringLiteral("bed"), QStringLiteral("plot"),
                              QStringLiteral("1/4"));
                });
                units.cmd_AddClick();
                QCOMPARE(units.lab_Stats->text(), QStringLiteral("1 bed = 0.25 plot"));
                units.accept();
            });
            cats.cmd_UnitsClick();
            QCOMPARE(cats.lab_Stats->text(),
                     QStringLiteral("The selected category contains 2 units."));
            QCOMPARE(test::Captions(test::Named<QTreeWidget>(window, "list_In")).size(), 2);
        }
        Tfrm_Main window(settings.Files());
        TCategories& categories = window.Categories();
        const int garden = categories.FindCategory("Garden");
        QVERIFY(garden > 0);
        QVERIFY(categories.Item(garden).Custom);
        const TUnits& units = categories.Item(garden);
        QCOMPARE(units.Count(), 2);
        const TUnitEntry& bed = units.Unit(units.FindUnit("bed"));
        QCOMPARE(double(bed.Factor), 4.0);
        QCOMPARE(bed.BasedOn, std::string("plot"));
        QVERIFY(bed.Custom);
        QCOMPARE(units.Unit(units.FindUnit("plot")).Factor, 1.0L);
    }

    void baseUnitAmongOthersIsShownAgainstAnotherUnit() {
        TTestHost host;
        host.AddCustomCategory("Mine", {{"one", 1}, {"two", 0.5L}});
        host.SelectCategory("Mine");
        Tfrm_CustUnits dialog(host, nullptr, nullptr);
        dialog.show();
        dialog.lst_CustUnits->setCurrentRow(0);
        QCOMPARE(dialog.lab_Stats->text(), QStringLiteral("1 one = 0.5 two"));
    }
};

QTEST_MAIN(TestCustUnits)
#include "tst_custunits.moc"
