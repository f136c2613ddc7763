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
using quantora::test::Named;

namespace {

// Compared word for word, including the two spaces after the full stop, so any change to the
// dialog's wording must be made here too.
const QString DuplicateMessage = QStringLiteral(
    "The category name you have chosen already belongs to another category.  You must choose a "
    "unique name for this category.");

// The controls most cases look at.
QListWidget* CategoryList(const QWidget& dialog) {
    return Named<QListWidget>(dialog, "lst_CustCats");
}
QLabel* Stats(const QWidget& dialog) {
    return Named<QLabel>(dialog, "lab_Stats");
}

// Types `name` into the Add/Rename dialog and presses OK.
void EnterName(QDialog& dialog, const QString& name) {
    // The text is set directly, and the OK button is then clicked with the mouse. The click has no
    // effect while OK is disabled, so the name must make the dialog enable it.
    Named<QLineEdit>(dialog, "txt_Name")->setText(name);
    QTest::mouseClick(Named<QPushButton>(dialog, "cmd_OK"), Qt::LeftButton);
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
        // A TTestHost with no custom categories added gives an empty list, and only Add stays
        // enabled.
        QCOMPARE(CategoryList(dialog)->count(), 0);
        QVERIFY(Named<QPushButton>(dialog, "cmd_Add")->isEnabled());
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Modify")->isEnabled());
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Remove")->isEnabled());
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Units")->isEnabled());
        QVERIFY(Stats(dialog)->text().isEmpty());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom Categories"));
    }

    void addTrimsSelectsAndShowsTheNewCategory() {
        TTestHost host;
        // "Zeta" already exists, so the sorted list shows whether the new name goes in before it.
        host.AddCustomCategory("Zeta");
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        // Registered before the click, because the click only returns once the modal dialog it
        // opens has closed. Handled() then counts the handlers that ran.
        WhenModal(QStringLiteral("frm_AddCustCat"), [](QDialog& add) {
            QCOMPARE(add.windowTitle(), QStringLiteral("Add Custom Category"));
            auto* ok = Named<QPushButton>(add, "cmd_OK");
            QVERIFY(!ok->isEnabled());
            Named<QLineEdit>(add, "txt_Name")->setText(QStringLiteral("   "));
            // A name of spaces only counts as empty, so OK stays disabled.
            QVERIFY(!ok->isEnabled());
            SaveShot(add, QStringLiteral("addcat"));
            // Leading and trailing spaces are trimmed, so the category is stored as "My Stuff".
            EnterName(add, QStringLiteral("  My Stuff  "));
        });
        Named<QPushButton>(dialog, "cmd_Add")->click();
        QCOMPARE(Handled(), 1);
        QCOMPARE(Entries(CategoryList(dialog)), QStringList({"My Stuff", "Zeta"}));
        QCOMPARE(CategoryList(dialog)->currentItem()->text(), QStringLiteral("My Stuff"));
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("The selected category contains 0 units."));
        const int index = host.Categories().FindCategory("My Stuff");
        // The new category gets a positive index, is marked Custom, and becomes the host's current
        // category.
        QVERIFY(index > 0);
        QVERIFY(host.Categories().Item(index).Custom);
        QCOMPARE(host.Categories().Current, index);
        QVERIFY(Named<QPushButton>(dialog, "cmd_Units")->isEnabled());
    }

    void duplicateNamesInAnyCaseAreRefused() {
        TTestHost host;
        test::TMessageBoxAnswerer boxes;
        // Built directly with the host's existing category names and no current name, so the
        // duplicate check can be driven without the list dialog.
        Tfrm_AddCustCat add(Tfrm_AddCustCat::TMode::Add, host.Categories().Names, {}, nullptr);
        add.show();
        auto* name = Named<QLineEdit>(add, "txt_Name");
        auto* ok = Named<QPushButton>(add, "cmd_OK");
        // "lENGTH" matches an existing category only when case is ignored, and is still refused.
        name->setText(QStringLiteral("lENGTH"));
        ok->click();
        QCOMPARE(boxes.Last(), DuplicateMessage);
        QVERIFY(add.isVisible());
        // A refused name leaves the dialog open, with its result still Rejected.
        QCOMPARE(add.result(), int(QDialog::Rejected));
        // A name the settings file cannot carry as a section is refused as well.
        name->setText(QStringLiteral("Odd ] name"));
        ok->click();
        QVERIFY(boxes.Last().contains(QStringLiteral("settings file")));
        QCOMPARE(add.result(), int(QDialog::Rejected));
        // "Lengths" differs from "Length" only by a suffix and is accepted, so whole names are
        // compared and not prefixes.
        name->setText(QStringLiteral("Lengths"));
        ok->click();
        QCOMPARE(add.result(), int(QDialog::Accepted));
        // Exactly two boxes: the duplicate one and the settings-file one. The accepted name adds
        // none.
        QCOMPARE(boxes.Shown().size(), qsizetype(2));
    }

    void doubleClickBesideTheEntriesRunsAdd() {
        TTestHost host;
        host.AddCustomCategory("Zeta");
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        // Nothing is selected, so the double click below lands on no item.
        QVERIFY(CategoryList(dialog)->selectedItems().isEmpty());
        WhenModal(QStringLiteral("frm_AddCustCat"), [](QDialog& add) {
            QCOMPARE(add.windowTitle(), QStringLiteral("Add Custom Category"));
            add.reject();
        });
        QWidget* empty = CategoryList(dialog)->viewport();
        // Five pixels above the bottom of the viewport, below the single entry. The handler
        // rejects, so the list stays as it was.
        QTest::mouseDClick(empty, Qt::LeftButton, {}, QPoint(5, empty->height() - 5));
        QCOMPARE(Handled(), 1);
        QCOMPARE(Entries(CategoryList(dialog)), QStringList({"Zeta"}));
    }

    void namesHoldFiftyCharactersAndNeverHalfOfOne() {
        TTestHost host;
        Tfrm_AddCustCat add(Tfrm_AddCustCat::TMode::Add, host.Categories().Names, {}, nullptr);
        add.show();
        QLineEdit* edit = Named<QLineEdit>(add, "txt_Name");
        // One character outside the Basic Multilingual Plane, stored in QString as two UTF-16
        // units.
        const QString face = QString::fromUcs4(U"\U0001F600");
        // Fifty characters, one of them outside the Basic Multilingual Plane: kept whole.
        edit->setText(QString(49, 'a') + face);
        QCOMPARE(edit->text(), QString(49, 'a') + face);
        edit->setText(face.repeated(60));
        // Sixty faces are cut to fifty, which are 100 UTF-16 units. The limit counts characters,
        // not units.
        QCOMPARE(edit->text(), face.repeated(50));
        // Typing into a full name adds nothing; a paste keeps only what fits, whole characters.
        edit->setText(QString(50, 'a'));
        edit->setCursorPosition(10);
        QTest::keyClicks(edit, QStringLiteral("xy"));
        QCOMPARE(edit->text(), QString(50, 'a'));
        // The typed "xy" is dropped and the cursor stays at 10.
        QCOMPARE(edit->cursorPosition(), 10);
        edit->setText(QString(48, 'b'));
        edit->setCursorPosition(0);
        edit->insert(face.repeated(3));
        // Forty-eight b's leave room for two characters. Of three faces pasted at the start, two
        // are kept and no face is split.
        QCOMPARE(edit->text(), face.repeated(2) + QString(48, 'b'));
    }

    void renameKeepsTheTabInPlaceAndAcceptsACaseChange() {
        TTestHost host;
        host.AddCustomCategory("Apples", {{"apple", 1}});
        host.AddCustomCategory("Pears");
        // Sorting is on, yet the tab strip keeps a renamed category where it was. The tab texts
        // are captured before the rename to compare against.
        host.Config().SortCategories = true;
        const std::vector<std::string> before = host.Categories().Tabs.Texts();
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        CategoryList(dialog)->setCurrentRow(0);
        // Row 0 of the sorted list is "Apples", with one unit, and the text uses the singular.
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("The selected category contains 1 unit."));
        SaveShot(dialog, QStringLiteral("custcats"));

        // Another category's name is refused, the own name in another case is not.
        WhenModal(QStringLiteral("frm_AddCustCat"), [](QDialog& rename) {
            QCOMPARE(rename.windowTitle(), QStringLiteral("Rename Custom Category"));
            QCOMPARE(Named<QLineEdit>(rename, "txt_Name")->text(), QStringLiteral("Apples"));
            // "PEARS" matches the other category when case is ignored, so it is refused and the
            // rename dialog stays open for the next name.
            EnterName(rename, QStringLiteral("PEARS"));
            QVERIFY(rename.isVisible());
            EnterName(rename, QStringLiteral("Zucchini"));
        });
        Named<QPushButton>(dialog, "cmd_Modify")->click();
        QCOMPARE(boxes.Last(), DuplicateMessage);
        // The expected tabs are the old ones in the old order, with "Apples" replaced by
        // "Zucchini", though sorting would put Zucchini last.
        std::vector<std::string> expected = before;
        std::replace(expected.begin(), expected.end(), std::string("Apples"),
                     std::string("Zucchini"));
        QVERIFY(host.Categories().Tabs.Texts() == expected);
        // The dialog's own list is sorted regardless, so Zucchini follows Pears there.
        QCOMPARE(Entries(CategoryList(dialog)), QStringList({"Pears", "Zucchini"}));
        QCOMPARE(CategoryList(dialog)->currentItem()->text(), QStringLiteral("Zucchini"));
        // The last entry of host.loaded is the renamed category's index.
        QCOMPARE(host.loaded.back(), host.Categories().FindCategory("Zucchini"));

        WhenModal(QStringLiteral("frm_AddCustCat"),
                  [](QDialog& rename) { EnterName(rename, QStringLiteral("ZUCCHINI")); });
        Named<QPushButton>(dialog, "cmd_Modify")->click();
        QCOMPARE(boxes.Shown().size(), qsizetype(1));
        QVERIFY(host.Categories().FindCategory("ZUCCHINI") > 0);
        // Looked up in lower case, the category is still found, and it now carries the new
        // spelling.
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
        // Row 2 is "Cc", the last of the three.
        CategoryList(dialog)->setCurrentRow(2);

        // A No answer keeps all three categories.
        boxes.SetAnswer(false);
        Named<QPushButton>(dialog, "cmd_Remove")->click();
        QCOMPARE(boxes.Shown().back().first, TMessageKind::Question);
        QCOMPARE(boxes.Last(), QStringLiteral("Are you sure you want to remove the selected "
                                              "category and all of its units?"));
        QCOMPARE(CategoryList(dialog)->count(), 3);

        boxes.SetAnswer(true);
        Named<QPushButton>(dialog, "cmd_Remove")
            ->click();  // the last entry: the new last one is selected
        QCOMPARE(Entries(CategoryList(dialog)), QStringList({"Aa", "Bb"}));
        QCOMPARE(CategoryList(dialog)->currentItem()->text(), QStringLiteral("Bb"));
        QCOMPARE(host.Categories().FindCategory("Cc"), -1);
        // The host's current category follows the new selection in the list.
        QCOMPARE(host.Categories().Item(host.Categories().Current).Name, std::string("Bb"));

        CategoryList(dialog)->setCurrentRow(0);
        boxes.SetAnswer(true);
        Named<QPushButton>(dialog, "cmd_Remove")
            ->click();  // the first: the one now in its place is selected
        QCOMPARE(CategoryList(dialog)->currentItem()->text(), QStringLiteral("Bb"));

        boxes.SetAnswer(true);
        Named<QPushButton>(dialog, "cmd_Remove")
            ->click();  // the only one: empty list, first tab shown
        QCOMPARE(CategoryList(dialog)->count(), 0);
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Remove")->isEnabled());
        QVERIFY(Stats(dialog)->text().isEmpty());
        // With no custom categories left, the host goes back to tab 0, and its current category is
        // the one on that tab.
        QCOMPARE(host.Categories().Tabs.TabIndex(), 0);
        QCOMPARE(host.Categories().Item(host.Categories().Current).Name,
                 host.Categories().Tabs.Text(0));
    }

    void theRealWindowFollowsAddRenameAndRemove() {
        // The real main window on temporary settings files, with the dialog hosted by that window
        // instead of a TTestHost.
        test::TTempSettings settings;
        test::TMessageBoxAnswerer boxes;
        Tfrm_Main window(settings.Files());
        window.show();
        // Reads the tab bar anew on every call, so each use sees the strip after the latest
        // change.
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
        Named<QPushButton>(dialog, "cmd_Add")->click();
        QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(),
                 QStringLiteral("Aardvark"));
        // The position of the new tab is kept, to check that a rename leaves it there.
        const qsizetype place = tabs().indexOf(QStringLiteral("Aardvark"));
        QVERIFY(place >= 0);

        WhenModal(QStringLiteral("frm_AddCustCat"),
                  [](QDialog& rename) { EnterName(rename, QStringLiteral("Zymurgy")); });
        Named<QPushButton>(dialog, "cmd_Modify")->click();
        QCOMPARE(tabs().indexOf(QStringLiteral("Zymurgy")), place);
        QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(),
                 QStringLiteral("Zymurgy"));

        boxes.SetAnswer(true);
        Named<QPushButton>(dialog, "cmd_Remove")->click();
        QVERIFY(!tabs().contains(QStringLiteral("Zymurgy")));
        // Removing the shown category returns the window to the first tab, and the category button
        // takes that tab's text.
        QCOMPARE(test::Named<QTabBar>(window, "cat_Select")->currentIndex(), 0);
        QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(), tabs().front());
    }

    void helpOpensTheCustomCategoriesPage() {
        TTestHost host;
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        QTest::mouseClick(Named<QPushButton>(dialog, "cmd_Help"), Qt::LeftButton);
        QCOMPARE(ShownHelpPage(), HelpPage(HelpCustomCategories));
        // An empty name list is enough here, since only the help button is pressed.
        Tfrm_AddCustCat add(Tfrm_AddCustCat::TMode::Add, {}, {}, &dialog);
        add.show();
        QTest::mouseClick(Named<QPushButton>(add, "cmd_Help"), Qt::LeftButton);
        QCOMPARE(ShownHelpPage(), HelpPage(HelpCustomCategories));
    }

    void theCategoryLimitIsShownInAnErrorBox() {
        TTestHost host;
        // Adds fillers from the current count up to MaxCategories, so the next add is one too
        // many.
        for (int c = host.Categories().Count(); c < MaxCategories; ++c) {
            host.AddCustomCategory("Filler " + std::to_string(c));
        }
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        const int entries = CategoryList(dialog)->count();
        WhenModal(QStringLiteral("frm_AddCustCat"),
                  [](QDialog& add) { EnterName(add, QStringLiteral("One Too Many")); });
        Named<QPushButton>(dialog, "cmd_Add")->click();
        QCOMPARE(boxes.Shown().back().first, TMessageKind::Error);
        QVERIFY(boxes.Last().contains(QStringLiteral("maximum number of categories allowed")));
        // Neither the list nor the host gains an entry after the error.
        QCOMPARE(CategoryList(dialog)->count(), entries);
        QCOMPARE(host.Categories().Count(), MaxCategories);
    }

    void statusLineStaysRightWhileCustomUnitsWorksElsewhere() {
        TTestHost host;
        host.AddCustomCategory("Mine", {{"thing", 1}});
        host.AddCustomCategory("Other");
        test::TMessageBoxAnswerer boxes;
        Tfrm_CustCats dialog(host, nullptr);
        dialog.show();
        CategoryList(dialog)->setCurrentRow(0);
        // Captures dialog by reference to compare window positions.
        WhenModal(QStringLiteral("frm_CustUnits"), [&](QDialog& units) {
            auto& form = dynamic_cast<Tfrm_CustUnits&>(units);
            // Placed lower and further right than the dialog it was opened from.
            QVERIFY(form.pos().x() > dialog.pos().x());
            QVERIFY(form.pos().y() > dialog.pos().y());
            QCOMPARE(Named<QComboBox>(form, "cmb_Categories")->currentText(),
                     QStringLiteral("Mine"));
            Named<QComboBox>(form, "cmb_Categories")->setCurrentText(QStringLiteral("Other"));
            // The change handler is called directly after setCurrentText, so the form switches to
            // "Other" before Add is pressed.
            form.cmb_CategoriesChange();
            // Registered inside the outer handler, before cmd_Add is clicked there, so it catches
            // the unit dialog opened from Custom Units.
            WhenModal(QStringLiteral("frm_AddCustUnit"), [](QDialog& add) {
                auto& unit = dynamic_cast<QWidget&>(add);
                unit.findChild<QLineEdit*>(QStringLiteral("txt_Name"))
                    ->setText(QStringLiteral("first"));
                QTest::mouseClick(unit.findChild<QPushButton*>(QStringLiteral("cmd_OK")),
                                  Qt::LeftButton);
            });
            Named<QPushButton>(form, "cmd_Add")->click();
            // The unit went into "Other", which is the host's current category while Custom Units
            // runs.
            QCOMPARE(host.Current().Name, std::string("Other"));
            QCOMPARE(host.Current().Count(), 1);
            units.accept();
        });
        Named<QPushButton>(dialog, "cmd_Units")->click();
        // Two handlers ran: the Custom Units one and the nested Add one.
        QCOMPARE(Handled(), 2);
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("The selected category contains 1 unit."));
        // After Custom Units closes, the list still selects "Mine", and the status line describes
        // that category.
        QCOMPARE(CategoryList(dialog)->currentItem()->text(), QStringLiteral("Mine"));
    }
};

QTEST_MAIN(TestCustCats)
#include "tst_custcats.moc"
