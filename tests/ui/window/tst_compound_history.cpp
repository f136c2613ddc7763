// SPDX-License-Identifier: GPL-3.0-or-later
// The window's compound quantities (input and the reading under the result), Copy Table, and the
// history of finished conversions with its list, its menu and its place in the settings file.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "support/Named.h"
#include "support/WindowDriver.h"

using namespace quantora;

namespace {

// Finds the compound-reading label by object name; findChild gives nullptr when there is no such
// child, and the callers dereference the result directly, so every window used here must carry
// lab_Compound.
QLabel* Reading(const Tfrm_Main& window) {
    return window.findChild<QLabel*>(QStringLiteral("lab_Compound"));
}

// Looks up an action by its object name, converting the C string as Latin-1; as with Reading, the
// callers dereference the result without checking it.
QAction* Command(const Tfrm_Main& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// Builds a history entry by aggregate initialization in the order category, source unit, target
// unit, input text, so it can be compared field for field with what History() holds.
THistoryEntry Entry(const char* category, const char* from, const char* to, const char* input) {
    return {category, from, to, input};
}

}  // namespace

// Each private slot runs as one QtTest case, and every case builds its own window.
class TestCompoundHistory : public QObject {
    Q_OBJECT

  private slots:
    // Pins the C locale before any window exists, so input is parsed and results are printed with
    // "." as the decimal mark and the expected strings hold.
    void initTestCase() { qputenv("LC_ALL", "C"); }

    // 1.8 meter is 5.905511811 foot. The remaining 0.905511811 foot is 10.866 inch, which is shown
    // as 10.87 with two decimals. With inch fractions on it is shown as 10 7/8, because 10.866 × 8
    // ≈ 86.93 rounds to 87 eighths.
    void theReadingOfATargetOfAPairStandsUnderTheResult() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "foot", "1.8");
        QVERIFY(!Reading(*window)->isHidden());
        QCOMPARE(Reading(*window)->text(), QString("5 ft 10.87 in"));
        // Under the result, in the row the lists leave for it.
        QVERIFY(Reading(*window)->y() >=
                test::Named<QLineEdit>(*window, "txt_Out")->geometry().bottom());
        // The label must end strictly above the target list, so it fits wholly between the result
        // field and the list, and it starts at the list's left edge.
        QVERIFY(Reading(*window)->geometry().bottom() <
                test::Named<QTreeWidget>(*window, "list_Out")->y());
        QCOMPARE(Reading(*window)->x(), test::Named<QTreeWidget>(*window, "list_Out")->x());
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("5.905511811"));

        // After switching the target from foot to inch the reading is unchanged, because it
        // follows the foot–inch pair and not the member of the pair that is the target.
        test::SelectUnit(test::Named<QTreeWidget>(*window, "list_Out"), "inch");
        QCOMPARE(Reading(*window)->text(), QString("5 ft 10.87 in"));
        // Changing Config alone shows nothing; ApplySettings is what reformats the reading with
        // fractions.
        window->Config().InchFractions = true;
        window->ApplySettings();
        QCOMPARE(Reading(*window)->text(), QString("5 ft 10 7/8 in"));
        // Centimeter belongs to no compound pair, so the reading empties.
        test::SelectUnit(test::Named<QTreeWidget>(*window, "list_Out"), "centimeter");
        QVERIFY(Reading(*window)->text().isEmpty());

        // 90.5 minute is 1.508333 hour, which the reading splits into 1 h and 30 min, with the
        // remaining 0.5 min shown as 30 s.
        test::Convert(*window, "Time", "minute", "hour", "90.5");
        QCOMPARE(Reading(*window)->text(), QString("1 h 30 min 30 s"));
        // Area has no pair at all, so there the label is hidden rather than just empty.
        window->SelectCategory("Area");
        QVERIFY(Reading(*window)->isHidden());
    }

    // Each row is typed key by key. The shown column is what the key filter leaves, and the result
    // column is the converted value. 5'11" is 5 × 30.48 + 11 × 2.54 = 180.34 cm, -5'11" is -(60 +
    // 11) = -71 in, 1:30:00 is 90 min, and 12°30'15" is 12 × 3600 + 30 × 60 + 15 = 45015 s. Where
    // a mark is refused the digits run together: "64" pound is 1024 ounce and "130" foot is 1560
    // inch.
    void theInputTakesACompoundQuantityOfTheSourcesPair_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("result");
        QTest::newRow("feet and inches") << "Length"
                                         << "foot"
                                         << "centimeter"
                                         << "5'11\""
                                         << "5'11\""
                                         << "180.34";
        QTest::newRow("negative") << "Length"
                                  << "foot"
                                  << "inch"
                                  << "-5'11\""
                                  << "-5'11\""
                                  << "-71";
        QTest::newRow("h:min:s") << "Time"
                                 << "hour"
                                 << "minute"
                                 << "1:30:00"
                                 << "1:30:00"
                                 << "90";
        QTest::newRow("degrees") << "Angle"
                                 << "degree"
                                 << "second"
                                 << "12°30'15\""
                                 << "12°30'15\""
                                 << "45015";
        // Mass has its compound quantities in words only, which the input does not admit.
        QTest::newRow("no marks in Mass") << "Mass"
                                          << "pound"
                                          << "ounce"
                                          << "6'4\""
                                          << "64"
                                          << "1024";
        QTest::newRow("no colon in Length") << "Length"
                                            << "foot"
                                            << "inch"
                                            << "1:30"
                                            << "130"
                                            << "1560";
    }
    void theInputTakesACompoundQuantityOfTheSourcesPair() {
        QFETCH(QString, category);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, result);
        test::TWindowFixture window;
        // The input starts empty, so the typed keys alone make up its text.
        test::Convert(*window, category.toUtf8().constData(), from, to, "");
        // keyClicks sends each key through the key filter, unlike setText, and that is what lets
        // refused marks drop out.
        QTest::keyClicks(test::Named<QLineEdit>(*window, "txt_In"), typed);
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), shown);
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), result);
    }

    // Runs once with all results shown and once without. In both modes the copied table must hold
    // one "caption<tab>value" line per row of the target list, in the order the rows are
    // displayed.
    void copyTableCopiesTheValueColumnInTheOrderShown() {
        test::TWindowFixture window;
        for (const bool allResults : {true, false}) {
            window->Config().ShowAllResults = allResults;
            window->ApplySettings();
            test::Convert(*window, "Length", "meter", "foot", "1.8");
            QAction* copyTable = Command(*window, "mnu_EditCopyTable");
            QVERIFY(copyTable->isEnabled());
            // Copy Table is also offered among the target list's own actions, as the very same
            // QAction.
            QVERIFY(test::Named<QTreeWidget>(*window, "list_Out")->actions().contains(copyTable));
            copyTable->trigger();
            const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
            const QStringList captions =
                test::Captions(test::Named<QTreeWidget>(*window, "list_Out"));
            // The copied text ends in a newline, so splitting it yields one part more than there
            // are rows, and that last part is empty.
            QCOMPARE(lines.size(), captions.size() + 1);
            QVERIFY(lines.back().isEmpty());
            // indexOf returns a qsizetype, which is narrowed here for indexing; foot is in the
            // Length list, so the index is valid.
            const int foot = static_cast<int>(captions.indexOf("foot"));
            QCOMPARE(lines[foot], QString("foot\t5.905511811"));
            for (int row = 0; row < captions.size(); ++row) {
                QVERIFY(lines[row].startsWith(captions[row] + '\t'));
            }
        }
        // With no input there is nothing to tabulate, and the command is disabled.
        test::Named<QLineEdit>(*window, "txt_In")->clear();
        QVERIFY(!Command(*window, "mnu_EditCopyTable")->isEnabled());
    }

    // History().Entries() lists the newest entry first. Copy Conversion, Invert Conversion and
    // Copy Table each record the conversion standing at that moment.
    void copiedAndInvertedConversionsGoIntoTheHistory() {
        test::TWindowFixture window;
        QVERIFY(window->History().Entries().empty());
        test::Convert(*window, "Length", "meter", "foot", "1.8");
        Command(*window, "mnu_EditCopyConv")->trigger();
        // Entries().size() is unsigned, hence the 1u.
        QCOMPARE(window->History().Entries().size(), 1u);
        QCOMPARE(window->History().Entries().front(), Entry("Length", "meter", "foot", "1.8"));

        test::Convert(*window, "Temperature", "Celsius", "Fahrenheit", "-40");
        // Inverting records the conversion as it stood before the swap, Celsius to Fahrenheit, not
        // the reverse.
        test::Named<QAction>(*window, "mnu_InvertConversion")->trigger();
        QCOMPARE(window->History().Entries().size(), 2u);
        QCOMPARE(window->History().Entries().front(),
                 Entry("Temperature", "Celsius", "Fahrenheit", "-40"));
        // The same conversion again moves up rather than standing twice.
        test::Convert(*window, "Length", "meter", "foot", "1.8");
        // Copy Table also finishes the Length conversion. That entry is already in the history, so
        // the count stays 2 and the entry moves to the front.
        Command(*window, "mnu_EditCopyTable")->trigger();
        QCOMPARE(window->History().Entries().size(), 2u);
        QCOMPARE(window->History().Entries().front().Category, std::string("Length"));
        // An input that does not convert is no finished conversion.
        test::Convert(*window, "Length", "meter", "foot", "2)");
        // "2)" is an unbalanced expression and gives no result.
        Command(*window, "mnu_EditCopyConv")->trigger();
        QCOMPARE(window->History().Entries().size(), 2u);
    }

    // The switch to inch comes right after the meter-to-foot conversion and records nothing. The
    // meter-to-inch conversion then stands through the 3.3 s wait, and only the later switch to
    // yard records it.
    void aConversionLeftStandingCountsWhenTheUnitsChange() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "foot", "1.8");
        test::SelectUnit(test::Named<QTreeWidget>(*window, "list_Out"), "inch");
        QVERIFY(window->History().Entries().empty());
        QTest::qWait(3300);
        // More typing in the input supersedes it; only a change of unit or category counts.
        QVERIFY(window->History().Entries().empty());
        test::SelectUnit(test::Named<QTreeWidget>(*window, "list_Out"), "yard");
        QCOMPARE(window->History().Entries().size(), 1u);
        QCOMPARE(window->History().Entries().front(), Entry("Length", "meter", "inch", "1.8"));
    }

    void choosingAnEntryShowsItAgainAndClearEmptiesTheHistory() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "foot", "centimeter", "5'11\"");
        Command(*window, "mnu_EditCopyConv")->trigger();
        test::Convert(*window, "Mass", "kilogram", "pound", "70");
        Command(*window, "mnu_EditCopyConv")->trigger();

        // The menu lists the newest first, each with its number.
        QMenu* menu = window->menuBar()->findChild<QMenu*>("mnu_History");
        // The menu fills itself on aboutToShow. Emitting that signal through invokeMethod builds
        // the items without opening the menu; invokeMethod returns false if no such signal exists.
        QVERIFY(QMetaObject::invokeMethod(menu, "aboutToShow"));
        const QList<QAction*> items = menu->actions();
        // Each item starts with an "&N" mnemonic numbered from 1, newest first, followed by the
        // category, the input, the source unit and the target unit.
        QCOMPARE(items[0]->text(), QString("&1 Mass: 70 kilogram → pound"));
        QCOMPARE(items[1]->text(), QString("&2 Length: 5'11\" foot → centimeter"));
        // Choosing the second item restores its category, both units and the input, and converts
        // again: 5'11" foot gives 180.34 centimeter.
        items[1]->trigger();
        QCOMPARE(test::Named<QToolButton>(*window, "cmd_Category")->text(), QString("Length"));
        QCOMPARE(test::SelectedUnit(test::Named<QTreeWidget>(*window, "list_In")), QString("foot"));
        QCOMPARE(test::SelectedUnit(test::Named<QTreeWidget>(*window, "list_Out")),
                 QString("centimeter"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_In")->text(), QString("5'11\""));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("180.34"));

        // The small list: the same entries; Enter on one shows it.
        Command(*window, "mnu_HistoryList")->trigger();
        // findChild returns nullptr if the command made no list widget, hence the check before the
        // list is used.
        auto* list = window->findChild<QListWidget*>("list_History");
        QVERIFY(list != nullptr);
        QCOMPARE(list->count(), 2);
        // The list shows the menu's text without the "&N" prefix, and Mass is still on top after
        // the Length entry was shown again.
        QCOMPARE(list->item(0)->text(), QString("Mass: 70 kilogram → pound"));
        list->setCurrentRow(0);
        // itemActivated is emitted directly, as Enter would emit it. QTRY_COMPARE then polls until
        // the window has switched to Mass, where 70 kilogram gives 154.3235835 pound.
        emit list->itemActivated(list->item(0));
        QTRY_COMPARE(test::Named<QToolButton>(*window, "cmd_Category")->text(), QString("Mass"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("154.3235835"));

        // Clearing empties both the stored entries and the open list at once, and the command
        // disables itself until something is recorded again.
        Command(*window, "mnu_ClearHistory")->trigger();
        QVERIFY(window->History().Entries().empty());
        QCOMPARE(list->count(), 0);
        QVERIFY(!Command(*window, "mnu_ClearHistory")->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(menu, "aboutToShow"));
        // An empty history still fills the menu, with a single disabled placeholder item.
        QCOMPARE(menu->actions().front()->text(), QString("No Finished Conversions"));
        QVERIFY(!menu->actions().front()->isEnabled());
    }

    // Each inner block builds and destroys a window on the same temporary settings, so what the
    // first window writes on closing is what the second one reads.
    void theHistoryIsKeptInTheSettingsFileUnlessSwitchedOff() {
        test::TTempSettings settings;
        {
            Tfrm_Main window(settings.Files());
            test::Convert(window, "Length", "meter", "foot", "1.8");
            Command(window, "mnu_EditCopyConv")->trigger();
            // Left standing until the window closes: finished too.
            test::Convert(window, "Time", "hour", "minute", "1:30:00");
            // Waits as aConversionLeftStandingCountsWhenTheUnitsChange does, so the Time
            // conversion has stood before the block ends and the window is destroyed.
            QTest::qWait(3300);
        }
        QVERIFY(settings.Read().contains("[ConversionHistory]"));
        {
            Tfrm_Main window(settings.Files());
            // Two entries come back, newest first: the Time conversion recorded on close, ahead of
            // the copied Length one.
            QCOMPARE(window.History().Entries().size(), 2u);
            QCOMPARE(window.History().Entries().front(),
                     Entry("Time", "hour", "minute", "1:30:00"));
            // Switching KeepHistory off through ApplySettings drops the loaded entries at once,
            // and later copies are not recorded.
            window.Config().KeepHistory = false;
            window.ApplySettings();
            QVERIFY(window.History().Entries().empty());
            test::Convert(window, "Length", "meter", "foot", "2");
            Command(window, "mnu_EditCopyConv")->trigger();
            QVERIFY(window.History().Entries().empty());
        }
        // On closing, the window then writes no history section at all, but it does write the
        // switch itself as KeepHistory=0.
        QVERIFY(!settings.Read().contains("ConversionHistory"));
        QVERIFY(settings.Read().contains("KeepHistory=0"));
    }
};

QTEST_MAIN(TestCompoundHistory)
#include "tst_compound_history.moc"
