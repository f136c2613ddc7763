// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include "registry/CustomUnits.h"
#include "support/DialogTestHost.h"
#include "support/Named.h"
#include "support/WindowDriver.h"
#include "ui/dialogs/AddCustCat.h"
#include "ui/dialogs/CustCats.h"
#include "ui/dialogs/CustUnits.h"
#include "ui/dialogs/Help.h"

using namespace quantora;
using namespace quantora::testing;

namespace {

const QString DuplicateMessage = QStringLiteral(
    "The category name you have chosen already belongs to another category.  You must choose a "
    "unique name for this category.");

// Types `name` into the Add/Rename dialog and presses OK.
void EnterName(QDialog& dialog, const QString& name) {
    auto& add = dynamic_cast<Tfrm_AddCustCat&>(dialog);
    add.txt_Name->setText(name);
    QTest::mouseClick(add.cmd_OK, Qt::LeftButton);
}

}  // namespace

class TestCustCats : public TDialogTests {
    Q_OBJECT

  private slots:
    void init() { StartWatch(); }
    void cleanup() { EndWatch(); }

    void emptyListLeavesOnlyAdd() {
        TTestHost host;
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        SaveShot(dialog, QStringLiteral("custcats-empty"));
        QCOMPARE(dialog.lst_CustCats->count(), 0);
        QVERIFY(dialog.cmd_Add->isEnabled());
        QVERIFY(!dialog.cmd_Modify->isEnabled());
        QVERIFY(!dialog.cmd_Remove->isEnabled());
        QVERIFY(!dialog.cmd_Units->isEnabled());
        QVERIFY(dialog.lab_Stats->text().isEmpty());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom Categories"));
    }

    void addTrimsSelectsAndShowsTheNewCategory() {
        TTestHost host;
        host.AddCustomCategory("Zeta");
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        WhenModal(QStringLiteral("frm_AddCustCat"), [](QDialog& add) {
            auto& form = dynamic_cast<Tfrm_AddCustCat&>(add);
            QCOMPARE(form.windowTitle(), QStringLiteral("Add Custom Category"));
            QVERIFY(!form.cmd_OK->isEnabled());
            form.txt_Name->setText(QStringLiteral("   "));
            QVERIFY(!form.cmd_OK->isEnabled());
            SaveShot(form, QStringLiteral("addcat"));
            EnterName(add, QStringLiteral("  My Stuff  "));
        });
        dialog.cmd_AddClick();
        QCOMPARE(Handled(), 1);
        QCOMPARE(Entries(dialog.lst_CustCats), QStringList({"My Stuff", "Zeta"}));
        QCOMPARE(dialog.lst_CustCats->currentItem()->text(), QStringLiteral("My Stuff"));
        QCOMPARE(dialog.lab_Stats->text(),
                 QStringLiteral("The selected category contains 0 units."));
        const int index = host.Categories().FindCategory("My Stuff");
        QVERIFY(index > 0);
        QVERIFY(host.Categories().Item(index).Custom);
        QCOMPARE(host.Categories().Current, index);
        QVERIFY(dialog.cmd_Units->isEnabled());
    }

    void duplicateNamesInAnyCaseAreRefused() {
        TTestHost host;
        test::TMessageBoxAnswerer boxes;
        Tfrm_AddCustCat add(Tfrm_AddCustCat::AddMode, host.Categories().Names, {}, nullptr);
        add.show();
        add.txt_Name->setText(QStringLiteral("lENGTH"));
        add.cmd_OKClick();
        QCOMPARE(boxes.Last(), DuplicateMessage);
        QVERIFY(add.isVisible());
        QCOMPARE(add.result(), int(QDialog::Rejected));
        // A name the settings file cannot carry as a section is refused as well.
        add.txt_Name->setText(QStringLiteral("Odd ] name"));
        add.cmd_OKClick();
        QVERIFY(boxes.Last().contains(QStringLiteral("settings file")));
        QCOMPARE(add.result(), int(QDialog::Rejected));
        add.txt_Name->setText(QStringLiteral("Lengths"));
        add.cmd_OKClick();
        QCOMPARE(add.result(), int(QDialog::Accepted));
        QCOMPARE(boxes.Shown().size(), qsizetype(2));
    }

    void doubleClickBesideTheEntriesRunsAdd() {
        TTestHost host;
        host.AddCustomCategory("Zeta");
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        QVERIFY(dialog.lst_CustCats->selectedItems().isEmpty());
        WhenModal(QStringLiteral("frm_AddCustCat"), [](QDialog& add) {
            QCOMPARE(add.windowTitle(), QStringLiteral("Add Custom Category"));
            add.reject();
        });
        QWidget* empty = dialog.lst_CustCats->viewport();
        QTest::mouseDClick(empty, Qt::LeftButton, {}, QPoint(5, empty->height() - 5));
        QCOMPARE(Handled(), 1);
        QCOMPARE(Entries(dialog.lst_CustCats), QStringList({"Zeta"}));
    }

    void namesHoldFiftyCharactersAndNeverHalfOfOne() {
        TTestHost host;
        Tfrm_AddCustCat add(Tfrm_AddCustCat::AddMode, host.Categories().Names, {}, nullptr);
        add.show();
        QLineEdit* edit = add.txt_Name;
        const QString face = QString::fromUcs4(U"\U0001F600");
        // Fifty characters, one of them outside the Basic Multilingual Plane: kept whole.
        edit->setText(QString(49, 'a') + face);
        QCOMPARE(edit->text(), QString(49, 'a') + face);
        edit->setText(face.repeated(60));
        QCOMPARE(edit->text(), face.repeated(50));
        // Typing into a full name adds nothing; a paste keeps only what fits, whole characters.
        edit->setText(QString(50, 'a'));
        edit->setCursorPosition(10);
        QTest::keyClicks(edit, QStringLiteral("xy"));
        QCOMPARE(edit->text(), QString(50, 'a'));
        QCOMPARE(edit->cursorPosition(), 10);
        edit->setText(QString(48, 'b'));
        edit->setCursorPosition(0);
        edit->insert(face.repeated(3));
        QCOMPARE(edit->text(), face.repeated(2) + QString(48, 'b'));
    }

    void renameKeepsTheTabInPlaceAndAcceptsACaseChange() {
        TTestHost host;
        host.AddCustomCategory("Apples", {{"apple", 1}});
        host.AddCustomCategory("Pears");
        host.Config().SortCategories = true;
        const std::vector<std::string> before = host.Categories().Tabs.Texts();
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        dialog.lst_CustCats->setCurrentRow(0);
        QCOMPARE(dialog.lab_Stats->text(),
                 QStringLiteral("The selected category contains 1 unit."));
        SaveShot(dialog, QStringLiteral("custcats"));

        // Another category's name is refused, the own name in another case is not.
        WhenModal(QStringLiteral("frm_AddCustCat"), [](QDialog& rename) {
            auto& form = dynamic_cast<Tfrm_AddCustCat&>(rename);
            QCOMPARE(form.windowTitle(), QStringLiteral("Rename Custom Category"));
            QCOMPARE(form.txt_Name->text(), QStringLiteral("Apples"));
            EnterName(rename, QStringLiteral("PEARS"));
            QVERIFY(rename.isVisible());
            EnterName(rename, QStringLiteral("Zucchini"));
        });
        dialog.cmd_ModifyClick();
        QCOMPARE(boxes.Last(), DuplicateMessage);
        std::vector<std::string> expected = before;
        std::replace(expected.begin(), expected.end(), std::string("Apples"),
                     std::string("Zucchini"));
        QVERIFY(host.Categories().Tabs.Texts() == expected);
        QCOMPARE(Entries(dialog.lst_CustCats), QStringList({"Pears", "Zucchini"}));
        QCOMPARE(dialog.lst_CustCats->currentItem()->text(), QStringLiteral("Zucchini"));
        QCOMPARE(host.loaded.back(), host.Categories().FindCategory("Zucchini"));

        WhenModal(QStringLiteral("frm_AddCustCat"),
                  [](QDialog& rename) { EnterName(rename, QStringLiteral("ZUCCHINI")); });
        dialog.cmd_ModifyClick();
        QCOMPARE(boxes.Shown().size(), qsizetype(1));
        QVERIFY(host.Categories().FindCategory("ZUCCHINI") > 0);
        QCOMPARE(host.Categories().Item(host.Categories().FindCategory("zucchini")).Name,
                 std::string("ZUCCHINI"));
    }

    void removeAsksAndSelectsTheNeighbour() {
        TTestHost host;
        for (const char* name : {"Aa", "Bb", "Cc"}) {
            host.AddCustomCategory(name);
        }
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        dialog.lst_CustCats->setCurrentRow(2);

        boxes.SetAnswer(false);
        dialog.cmd_RemoveClick();
        QCOMPARE(boxes.Shown().back().first, TMessageKind::Question);
        QCOMPARE(boxes.Last(), QStringLiteral("Are you sure you want to remove the selected "
                                              "category and all of its units?"));
        QCOMPARE(dialog.lst_CustCats->count(), 3);

        boxes.SetAnswer(true);
        dialog.cmd_RemoveClick();  // the last entry: the new last one is selected
        QCOMPARE(Entries(dialog.lst_CustCats), QStringList({"Aa", "Bb"}));
        QCOMPARE(dialog.lst_CustCats->currentItem()->text(), QStringLiteral("Bb"));
        QCOMPARE(host.Categories().FindCategory("Cc"), -1);
        QCOMPARE(host.Categories().Item(host.Categories().Current).Name, std::string("Bb"));

        dialog.lst_CustCats->setCurrentRow(0);
        boxes.SetAnswer(true);
        dialog.cmd_RemoveClick();  // the first: the one now in its place is selected
        QCOMPARE(dialog.lst_CustCats->currentItem()->text(), QStringLiteral("Bb"));

        boxes.SetAnswer(true);
        dialog.cmd_RemoveClick();  // the only one: empty list, first tab shown
        QCOMPARE(dialog.lst_CustCats->count(), 0);
        QVERIFY(!dialog.cmd_Remove->isEnabled());
        QVERIFY(dialog.lab_Stats->text().isEmpty());
        QCOMPARE(host.Categories().Tabs.TabIndex(), 0);
        QCOMPARE(host.Categories().Item(host.Categories().Current).Name,
                 host.Categories().Tabs.Text(0));
    }

    void theRealWindowFollowsAddRenameAndRemove() {
        test::TTempSettings settings;
        test::TMessageBoxAnswerer boxes;
        Tfrm_Main window(settings.Files());
        window.show();
        const auto tabs = [&window] {
            QStringList texts;
            for (int tab = 0; tab < test::Named<QTabBar>(window, "cat_Select")->count(); ++tab) {
                texts << test::Named<QTabBar>(window, "cat_Select")->tabText(tab);
            }
            return texts;
        };
        Tfrm_CustCats dialog(window, &window);
        dialog.show();
        WhenModal(QStringLiteral("frm_AddCustCat"),
                  [](QDialog& add) { EnterName(add, QStringLiteral("Aardvark")); });
        dialog.cmd_AddClick();
        QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(),
                 QStringLiteral("Aardvark"));
        const qsizetype place = tabs().indexOf(QStringLiteral("Aardvark"));
        QVERIFY(place >= 0);

        WhenModal(QStringLiteral("frm_AddCustCat"),
                  [](QDialog& rename) { EnterName(rename, QStringLiteral("Zymurgy")); });
        dialog.cmd_ModifyClick();
        QCOMPARE(tabs().indexOf(QStringLiteral("Zymurgy")), place);
        QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(),
                 QStringLiteral("Zymurgy"));

        boxes.SetAnswer(true);
        dialog.cmd_RemoveClick();
        QVERIFY(!tabs().contains(QStringLiteral("Zymurgy")));
        QCOMPARE(test::Named<QTabBar>(window, "cat_Select")->currentIndex(), 0);
        QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(), tabs().front());
    }

    void helpOpensTheCustomCategoriesPage() {
        TTestHost host;
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        QTest::mouseClick(dialog.cmd_Help, Qt::LeftButton);
        QCOMPARE(ShownHelpPage(), HelpPage(HelpCustomCategories));
        Tfrm_AddCustCat add(Tfrm_AddCustCat::AddMode, {}, {}, &dialog);
        add.show();
        QTest::mouseClick(add.cmd_Help, Qt::LeftButton);
        QCOMPARE(ShownHelpPage(), HelpPage(HelpCustomCategories));
    }

    void theCategoryLimitIsShownInAnErrorBox() {
        TTestHost host;
        for (int c = host.Categories().Count(); c < MaxCategories; ++c) {
            host.AddCustomCategory("Filler " + std::to_string(c));
        }
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        const int entries = dialog.lst_CustCats->count();
        WhenModal(QStringLiteral("frm_AddCustCat"),
                  [](QDialog& add) { EnterName(add, QStringLiteral("One Too Many")); });
        dialog.cmd_AddClick();
        QCOMPARE(boxes.Shown().back().first, TMessageKind::Error);
        QVERIFY(boxes.Last().contains(QStringLiteral("maximum number of categories allowed")));
        QCOMPARE(dialog.lst_CustCats->count(), entries);
        QCOMPARE(host.Categories().Count(), MaxCategories);
    }

    void statusLineStaysRightWhileCustomUnitsWorksElsewhere() {
        TTestHost host;
        host.AddCustomCategory("Mine", {{"thing", 1}});
        host.AddCustomCategory("Other");
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        dialog.lst_CustCats->setCurrentRow(0);
        WhenModal(QStringLiteral("frm_CustUnits"), [&](QDialog& units) {
            auto& form = dynamic_cast<Tfrm_CustUnits&>(units);
            // Placed lower and further right than the dialog it was opened from.
            QVERIFY(form.pos().x() > dialog.pos().x());
            QVERIFY(form.pos().y() > dialog.pos().y());
            QCOMPARE(form.cmb_Categories->currentText(), QStringLiteral("Mine"));
            form.cmb_Categories->setCurrentText(QStringLiteral("Other"));
            form.cmb_CategoriesChange();
            WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) {
                auto& unit = dynamic_cast<QWidget&>(add);
                unit.findChild<QLineEdit*>(QStringLiteral("txt_Name"))
                    ->setText(QStringLiteral("first"));
                QTest::mouseClick(unit.findChild<QPushButton*>(QStringLiteral("cmd_OK")),
                                  Qt::LeftButton);
            });
            form.cmd_AddClick();
            QCOMPARE(host.Current().Name, std::string("Other"));
            QCOMPARE(host.Current().Count(), 1);
            units.accept();
        });
        dialog.cmd_UnitsClick();
        QCOMPARE(Handled(), 2);
        QCOMPARE(dialog.lab_Stats->text(),
                 QStringLiteral("The selected category contains 1 unit."));
        QCOMPARE(dialog.lst_CustCats->currentItem()->text(), QStringLiteral("Mine"));
    }
};

QTEST_MAIN(TestCustCats)
#include "tst_custcats.moc"
