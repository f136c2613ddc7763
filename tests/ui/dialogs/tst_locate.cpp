// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "support/DialogTestHost.h"
#include "support/Named.h"
#include "support/WindowDriver.h"
#include "ui/dialogs/Help.h"
#include "ui/dialogs/Locate.h"

using namespace quantora;
using namespace quantora::testing;
using quantora::test::Named;

namespace {

// Categories are indexed from 1 to Count, and the unit counts of all categories are summed.
int UnitCount(TTestHost& host) {
    int count = 0;
    for (int c = 1; c <= host.Categories().Count(); ++c) {
        count += host.Categories().Item(c).Count();
    }
    return count;
}

// Counts only the categories that hold at least one unit; this is the second number in the status
// line.
int CategoriesWithUnits(TTestHost& host) {
    int count = 0;
    for (int c = 1; c <= host.Categories().Count(); ++c) {
        count += host.Categories().Item(c).Count() > 0 ? 1 : 0;
    }
    return count;
}

// The controls most cases look at.
QLineEdit* Search(const QWidget& dialog) {
    return Named<QLineEdit>(dialog, "txt_Search");
}
QListWidget* Matches(const QWidget& dialog) {
    return Named<QListWidget>(dialog, "lst_Matches");
}
QLabel* Stats(const QWidget& dialog) {
    return Named<QLabel>(dialog, "lab_Stats");
}

// Two custom categories; "foot" is also in Length, which comes first in catalogue order.
void AddCategories(TTestHost& host) {
    // "Zqx stick" starts with the search text and "abzqx" only contains it, so the two match
    // styles can be told apart; the second category's single unit is what the letter-case checks
    // search for.
    host.AddCustomCategory("Shoes", {{"foot", 1}, {"Zqx stick", 2}, {"abzqx", 3}});
    host.AddCustomCategory("Qwerty Greek", {{"\xce\xbc-thing", 1}});
}

}  // namespace

class TestLocate : public TDialogTests {
    Q_OBJECT

  private slots:
    void init() { StartWatch(); }
    void cleanup() { EndWatch(); }

    // With no search text the dialog lists every unit; Go starts disabled until a row is chosen,
    // and it is never the default button.
    void opensWithEverythingListed() {
        TTestHost host;
        AddCategories(host);
        Tfrm_Locate dialog(host, TLocateMode::Unit, nullptr);
        dialog.show();
        SaveShot(dialog, QStringLiteral("locate-unit"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Locate Unit"));
        QCOMPARE(Named<QLabel>(dialog, "lab_Search")->text(),
                 QStringLiteral("&Type All or Part of a Unit Name"));
        QCOMPARE(Matches(dialog)->count(), UnitCount(host));
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("%1 units from %2 categories are displayed.")
                                            .arg(UnitCount(host))
                                            .arg(CategoriesWithUnits(host)));
        QVERIFY(Named<QRadioButton>(dialog, "opt_MatchAll")->isChecked());
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Go")->isEnabled());
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Go")->isDefault());
        QVERIFY(!Named<QTimer>(dialog, "timer_Timer")->isActive());
    }

    void searchRunsAfterThePauseInTyping() {
        TTestHost host;
        Tfrm_Locate dialog(host, TLocateMode::Unit, nullptr);
        dialog.show();
        const int all = Matches(dialog)->count();
        // Each keystroke restarts the 500 ms timer, so the list changes only once typing has
        // paused; QTRY waits up to 2000 ms for that.
        QTest::keyClicks(Search(dialog), QStringLiteral("parsec"));
        QVERIFY(Named<QTimer>(dialog, "timer_Timer")->isActive());
        QCOMPARE(Named<QTimer>(dialog, "timer_Timer")->interval(), 500);
        QCOMPARE(Matches(dialog)->count(), all);  // not on each keystroke
        QTRY_COMPARE_WITH_TIMEOUT(Matches(dialog)->count(), 3, 2000);
        QCOMPARE(Entries(Matches(dialog)), QStringList({"kiloparsec", "megaparsec", "parsec"}));
        // With one category the status line uses the singular "category is".
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("3 units from 1 category is displayed."));
    }

    void startOfNameAndStatusLines() {
        TTestHost host;
        AddCategories(host);
        Tfrm_Locate dialog(host, TLocateMode::Unit, nullptr);
        dialog.show();
        // Surrounding blanks are trimmed and letters a to z match in either case, so "  ZQX "
        // matches "Zqx stick" at the start and "abzqx" anywhere; clicking a match-style button
        // searches without waiting for the timer.
        Search(dialog)->setText(QStringLiteral("  ZQX "));
        Named<QRadioButton>(dialog, "opt_MatchStart")->click();  // runs at once
        QCOMPARE(Entries(Matches(dialog)), QStringList({"Zqx stick"}));
        Named<QRadioButton>(dialog, "opt_MatchAll")->click();
        // The list is not in catalogue order: "abzqx" comes before "Zqx stick" although Shoes
        // holds them the other way round.
        QCOMPARE(Entries(Matches(dialog)), QStringList({"abzqx", "Zqx stick"}));
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("2 units from 1 category is displayed."));
        Search(dialog)->setText(QStringLiteral("FOOT"));
        // Calling the timer slot directly runs the search at once, in place of waiting for the
        // pause.
        dialog.timer_TimerTimer();
        // "FOOT" matches foot in both Length and Shoes, so the plural form is used.
        QVERIFY(Stats(dialog)->text().contains(QStringLiteral("categories are displayed.")));

        Search(dialog)->setText(QStringLiteral("stick"));
        dialog.timer_TimerTimer();
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("1 unit from 1 category is displayed."));
        Search(dialog)->setText(QStringLiteral("nothing like it"));
        dialog.timer_TimerTimer();
        // Zero units and zero categories both take the plural.
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("0 units from 0 categories are displayed."));
        // Letters outside a to z match only in their own case.
        Search(dialog)->setText(QStringLiteral("\u039c-"));
        dialog.timer_TimerTimer();
        QCOMPARE(Matches(dialog)->count(), 0);
        Search(dialog)->setText(QStringLiteral("\u03bc-T"));
        dialog.timer_TimerTimer();
        // The Greek letter must match its own case, but "T" is in a to z and still matches the "t"
        // in the unit's name, so the search finds 1 unit.
        QCOMPARE(Matches(dialog)->count(), 1);
        // Blanks alone trim to nothing, and an empty search lists every unit again.
        Search(dialog)->setText(QStringLiteral("   "));
        dialog.timer_TimerTimer();
        QCOMPARE(Matches(dialog)->count(), UnitCount(host));
    }

    void goOpensTheCategoryOfTheChosenEntry() {
        TTestHost host;
        AddCategories(host);
        // The dialog starts in Anywhere style with another category current, so both the category
        // change and the saved style StartOfName come from the choice made here.
        host.SelectCategory("Qwerty Greek");
        host.Config().FindStyle = TFindStyle::Anywhere;
        Tfrm_Locate dialog(host, TLocateMode::Unit, nullptr);
        dialog.show();
        Search(dialog)->setText(QStringLiteral("foot"));
        Named<QRadioButton>(dialog, "opt_MatchStart")->click();
        const QStringList matches = Entries(Matches(dialog));
        // A name found in more than one category is listed with its category in parentheses, so
        // the bare "foot" never appears.
        QVERIFY(matches.contains(QStringLiteral("foot (Length)")));
        QVERIFY(!matches.contains(QStringLiteral("foot")));
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Go")->isEnabled());
        Matches(dialog)->setCurrentRow(
            static_cast<int>(matches.indexOf(QStringLiteral("foot (Shoes)"))));
        QVERIFY(Named<QPushButton>(dialog, "cmd_Go")->isEnabled());
        QTest::mouseClick(Named<QPushButton>(dialog, "cmd_Go"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Apply acts on the accepted choice: the host switches to Shoes with foot as source unit,
        // counts one change and keeps the style picked in the dialog.
        dialog.Apply();
        QCOMPARE(host.Current().Name, std::string("Shoes"));
        QCOMPARE(host.sourceUnit, std::string("foot"));
        QCOMPARE(host.mainChanges, 1);
        QCOMPARE(host.Config().FindStyle, TFindStyle::StartOfName);
    }

    void aSymbolEntryShowsTheSymbolAndChoosesItsUnit() {
        TTestHost host;
        Tfrm_Locate dialog(host, TLocateMode::Unit, nullptr);
        dialog.show();
        Search(dialog)->setText(QStringLiteral("km/h"));
        dialog.timer_TimerTimer();
        // A symbol match is shown as the unit's name, two blanks and the symbol in parentheses,
        // and choosing it selects the unit by name.
        QCOMPARE(Entries(Matches(dialog)), QStringList({"kilometer/hour  (km/h)"}));
        QCOMPARE(Stats(dialog)->text(), QStringLiteral("1 unit from 1 category is displayed."));
        SaveShot(dialog, QStringLiteral("locate-symbol"));
        Matches(dialog)->setCurrentRow(0);
        // A double-click on a selected row accepts the dialog just as Go does.
        dialog.lst_MatchesDblClick();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.Apply();
        QCOMPARE(host.Current().Name, std::string("Speed"));
        QCOMPARE(host.sourceUnit, std::string("kilometer/hour"));

        // "oz" is an ounce of Mass and of Volume: each entry says which.
        Search(dialog)->setText(QStringLiteral("oz"));
        Named<QRadioButton>(dialog, "opt_MatchStart")->click();
        const QStringList ounces = Entries(Matches(dialog));
        const auto volume =
            static_cast<int>(ounces.indexOf(QStringLiteral("ounce (Volume)  (oz)")));
        QVERIFY2(volume >= 0, qPrintable(ounces.join(QStringLiteral(" | "))));
        QVERIFY(ounces.contains(QStringLiteral("ounce (Mass)  (oz)")));
        Matches(dialog)->setCurrentRow(volume);
        // Apply uses the current row even though the dialog was not accepted a second time.
        dialog.Apply();
        QCOMPARE(host.Current().Name, std::string("Volume"));
        QCOMPARE(host.sourceUnit, std::string("ounce"));
    }

    // In a real window, 2 meter to foot is converted and then Mass is selected; picking mile goes
    // back to Length, keeps foot as output and gives 2 mile = 10560 foot (2 × 5280).
    void theChosenUnitBecomesTheWindowsSourceUnit() {
        test::TTempSettings settings;
        Tfrm_Main window(settings.Files());
        window.show();
        test::Convert(window, "Length", QStringLiteral("meter"), QStringLiteral("foot"),
                      QStringLiteral("2"));
        window.SelectCategory("Mass");
        // The handler is registered before ShowLocate, because the dialog is modal and ShowLocate
        // does not return until it closes.
        WhenModal(QStringLiteral("frm_Locate"), [](QDialog& dialog) {
            auto& form = dynamic_cast<Tfrm_Locate&>(dialog);
            Search(form)->setText(QStringLiteral("mile"));
            Named<QRadioButton>(form, "opt_MatchStart")->click();
            const auto row =
                static_cast<int>(Entries(Matches(form)).indexOf(QStringLiteral("mile")));
            QVERIFY(row >= 0);
            Matches(form)->setCurrentRow(row);
            QTest::mouseClick(Named<QPushButton>(form, "cmd_Go"), Qt::LeftButton);
        });
        ShowLocate(window, &window, TLocateMode::Unit);
        QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(),
                 QStringLiteral("Length"));
        QCOMPARE(test::SelectedUnit(test::Named<QTreeWidget>(window, "list_In")),
                 QStringLiteral("mile"));
        QCOMPARE(test::SelectedUnit(test::Named<QTreeWidget>(window, "list_Out")),
                 QStringLiteral("foot"));
        QCOMPARE(test::Named<QLineEdit>(window, "txt_Out")->text(), QStringLiteral("10560"));
        QCOMPARE(window.Config().FindStyle, TFindStyle::StartOfName);
    }

    // Go is enabled but not the default, so Return in the list or in the search box neither closes
    // the dialog nor accepts it, and the result stays Rejected.
    void enterDoesNotChoose() {
        TTestHost host;
        Tfrm_Locate dialog(host, TLocateMode::Unit, nullptr);
        dialog.show();
        Matches(dialog)->setCurrentRow(0);
        QVERIFY(Named<QPushButton>(dialog, "cmd_Go")->isEnabled());
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Go")->isDefault());
        for (QWidget* widget : std::initializer_list<QWidget*>{Matches(dialog), Search(dialog)}) {
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
        }
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void helpOpensThePageOfTheMode() {
        TTestHost host;
        // Each mode opens its own help topic: Locate Unit or Locate Category.
        for (const auto& [mode, topic] : {std::pair{TLocateMode::Unit, HelpLocateUnit},
                                          std::pair{TLocateMode::Category, HelpLocateCategory}}) {
            Tfrm_Locate dialog(host, mode, nullptr);
            dialog.show();
            QTest::mouseClick(Named<QPushButton>(dialog, "cmd_Help"), Qt::LeftButton);
            QCOMPARE(ShownHelpPage(), HelpPage(topic));
        }
    }

    // Cancel drops the match style chosen in the dialog and the selected row: the style stays
    // StartOfName, no unit is set and the host counts no change.
    void cancelKeepsTheSearchStyle() {
        TTestHost host;
        host.Config().FindStyle = TFindStyle::StartOfName;
        WhenModal(QStringLiteral("frm_Locate"), [](QDialog& dialog) {
            auto& form = dynamic_cast<Tfrm_Locate&>(dialog);
            QVERIFY(Named<QRadioButton>(form, "opt_MatchStart")->isChecked());
            Named<QRadioButton>(form, "opt_MatchAll")->click();
            Matches(form)->setCurrentRow(0);
            QTest::mouseClick(Named<QPushButton>(form, "cmd_Cancel"), Qt::LeftButton);
        });
        ShowLocate(host, nullptr, TLocateMode::Unit);
        QCOMPARE(host.Config().FindStyle, TFindStyle::StartOfName);
        QVERIFY(host.sourceUnit.empty());
        QCOMPARE(host.mainChanges, 0);
    }

    void doubleClickChoosesACategory() {
        TTestHost host;
        AddCategories(host);
        WhenModal(QStringLiteral("frm_Locate"), [](QDialog& dialog) {
            auto& form = dynamic_cast<Tfrm_Locate&>(dialog);
            QCOMPARE(form.windowTitle(), QStringLiteral("Locate Category"));
            QCOMPARE(Named<QLabel>(form, "lab_Search")->text(),
                     QStringLiteral("&Type All or Part of a Category Name"));
            // In category mode the status line has no "units from" part.
            QVERIFY(Stats(form)->text().endsWith(QStringLiteral(" categories are displayed.")));
            Search(form)->setText(QStringLiteral("qwer"));
            form.timer_TimerTimer();
            // "qwer" matches only "Qwerty Greek", and the line takes the singular form.
            QCOMPARE(Stats(form)->text(), QStringLiteral("1 category is displayed."));
            SaveShot(form, QStringLiteral("locate-category"));
            form.lst_MatchesDblClick();  // nothing selected: stays open
            QVERIFY(form.isVisible());
            Matches(form)->setCurrentRow(0);
            form.lst_MatchesDblClick();
        });
        ShowLocate(host, nullptr, TLocateMode::Category);
        QCOMPARE(host.Current().Name, std::string("Qwerty Greek"));
        QCOMPARE(host.mainChanges, 1);
    }

    // The dialog is never shown here; the message box answerer records each box's text so the
    // report can be checked.
    void aUnitGoneMeanwhileIsReported() {
        TTestHost host;
        AddCategories(host);
        test::TMessageBoxAnswerer boxes;
        Tfrm_Locate dialog(host, TLocateMode::Unit, nullptr);
        // The search is lowercase yet finds "Zqx stick", since a to z match in either case.
        Search(dialog)->setText(QStringLiteral("zqx stick"));
        dialog.timer_TimerTimer();
        Matches(dialog)->setCurrentRow(0);
        Named<QRadioButton>(dialog, "opt_MatchStart")->setChecked(true);
        TUnits& shoes = host.Categories().Item(host.Categories().FindCategory("Shoes"));
        // The unit is removed after it was listed and selected, so Apply can no longer find it.
        shoes.RemoveUnit(shoes.FindUnit("Zqx stick"));
        const int current = host.Categories().Current;
        dialog.Apply();
        // The failure is reported and the current category is unchanged, yet the match style set
        // before Apply is still saved.
        QCOMPARE(boxes.Last(), QStringLiteral("Could not locate the selected unit."));
        QCOMPARE(host.Categories().Current, current);
        QCOMPARE(host.Config().FindStyle, TFindStyle::StartOfName);
    }
};

QTEST_MAIN(TestLocate)
#include "tst_locate.moc"
