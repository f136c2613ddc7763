// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shut-down with the settings file, and the single running copy.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUuid>

#include <sys/stat.h>

#include "settings/IniFile.h"
#include "support/Named.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"
#include "ui/app/SingleInstance.h"

using namespace quantora;
using test::SelectedUnit;

// Each slot is one test, and each builds a fresh TTempSettings. Every window is built directly on
// that object's file paths, so a test reads and writes only its own settings file.
class TestStartup : public QObject {
    Q_OBJECT

  private slots:
    // Fixes the locale to C before any window is built, so the tests do not depend on the
    // machine's language or number format.
    void initTestCase() { qputenv("LC_ALL", "C"); }

    // Checks that what one window changes comes back in the next window opened on the same file.
    // The test expects the file to be written while the first window is being destroyed.
    void settingsSurviveARestart() {
        test::TTempSettings settings;
        QString result;
        {
            Tfrm_Main window(settings.Files());
            test::Convert(window, "Length", "meter", "foot", "5");
            test::Convert(window, "Mass", "gram", "ounce", "9*2");
            // The Mass result is captured as shown. The restored window must then produce the same
            // text from "9*2" gram to ounce, and no value is computed here.
            result = test::Named<QLineEdit>(window, "txt_Out")->text();
            test::Named<QComboBox>(window, "cmb_PressureOut")
                ->setCurrentIndex(static_cast<int>(TPressureType::Gauge));
            // ShowAllResults is set directly on the configuration, not through a control. After a
            // restart it must still be false, and the second column of list_Out must be hidden.
            window.Config().ShowAllResults = false;
            // Docking the toolbar at the bottom checks that its dock area is stored, not only
            // whether it is shown.
            window.addToolBar(Qt::BottomToolBarArea, test::Named<QToolBar>(window, "tb_Toolbar"));
            window.move(40, 30);
            window.resize(620, 470);
        }
        QVERIFY(QFile::exists(settings.File()));
        // Built after the first window is gone, so everything it shows can only come from the
        // file.
        Tfrm_Main window(settings.Files());
        QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(), QString("Mass"));
        QCOMPARE(test::Named<QLineEdit>(window, "txt_In")->text(), QString("9*2"));
        QCOMPARE(SelectedUnit(test::Named<QTreeWidget>(window, "list_In")), QString("gram"));
        QCOMPARE(SelectedUnit(test::Named<QTreeWidget>(window, "list_Out")), QString("ounce"));
        QCOMPARE(test::Named<QLineEdit>(window, "txt_Out")->text(), result);
        QCOMPARE(test::Named<QComboBox>(window, "cmb_PressureOut")->currentIndex(),
                 static_cast<int>(TPressureType::Gauge));
        QVERIFY(!window.Config().ShowAllResults);
        QVERIFY(test::Named<QTreeWidget>(window, "list_Out")->isColumnHidden(1));
        QCOMPARE(window.toolBarArea(test::Named<QToolBar>(window, "tb_Toolbar")),
                 Qt::BottomToolBarArea);
        QCOMPARE(window.pos(), QPoint(40, 30));
        QCOMPARE(window.size(), QSize(620, 470));
        // Switching back to Length checks that each category keeps its own input and units. "5"
        // and foot return even though Mass was the last active category.
        window.SelectCategory("Length");
        QCOMPARE(test::Named<QLineEdit>(window, "txt_In")->text(), QString("5"));
        QCOMPARE(SelectedUnit(test::Named<QTreeWidget>(window, "list_Out")), QString("foot"));
    }

    // The text uses CRLF line ends and the lowercase name "temperature". The test expects the
    // Temperature tab, so the stored category name is matched without regard to letter case.
    void handWrittenFileIsApplied() {
        test::TTempSettings settings;
        settings.Write(
            "[Quantora]\r\nActiveCategory=temperature\r\nFormLeft=25\r\nFormTop=35\r\n"
            "FormWidth=500\r\nFormHeight=400\r\nShowIndexTabs=0\r\nShowToolbar=1\r\n"
            "SortUnits=0\r\n[Temperature]\r\nValue=100\r\nLeft=Celsius\r\nRight=Fahrenheit\r\n"
            "[tb_Toolbar]\r\nDockedTo=Left\r\n");
        Tfrm_Main window(settings.Files());
        QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(), QString("Temperature"));
        QCOMPARE(window.pos(), QPoint(25, 35));
        QCOMPARE(window.size(), QSize(500, 400));
        // ShowIndexTabs=0 hides cat_Select, SortUnits=0 leaves act_SortABC unchecked, and
        // DockedTo=Left puts the toolbar in the left area.
        QVERIFY(test::Named<QTabBar>(window, "cat_Select")->isHidden());
        QVERIFY(!test::Named<QAction>(window, "act_SortABC")->isChecked());
        QCOMPARE(window.toolBarArea(test::Named<QToolBar>(window, "tb_Toolbar")),
                 Qt::LeftToolBarArea);
    }

    // A maximized window opens maximized even when its stored normal bounds cannot be shown: left
    // 5000 is off screen and width 10 is below any usable size.
    void maximizedWindowOpensMaximized() {
        test::TTempSettings settings;
        settings.Write("[Quantora]\nIsMaximized=1\nFormLeft=5000\nFormWidth=10\n");
        Tfrm_Main window(settings.Files());
        QVERIFY(window.isMaximized());
    }

    void maximizedWindowIsRestoredToItsStoredBounds() {
        test::TTempSettings settings;
        settings.Write(
            "[Quantora]\nIsMaximized=1\nFormLeft=30\nFormTop=40\nFormWidth=500\n"
            "FormHeight=400\n");
        Tfrm_Main window(settings.Files());
        QVERIFY(window.isMaximized());
        // The change of state may arrive through later events, so QTRY_VERIFY polls until it does.
        // Only then must the stored normal bounds, 30,40 at 500x400, come back.
        window.showNormal();
        QTRY_VERIFY(!window.isMaximized());
        QCOMPARE(window.pos(), QPoint(30, 40));
        QCOMPARE(window.size(), QSize(500, 400));
    }

    // Each row holds stored bounds that no screen can show. With left and width both 2147483647
    // (the largest int), left plus width lies outside int's range. "negative size" includes the
    // smallest int, -2147483648.
    void storedBoundsOffEveryScreenOpenOnOne_data() {
        QTest::addColumn<QByteArray>("bounds");
        QTest::newRow("largest numbers") << QByteArray(
            "FormLeft=2147483647\nFormTop=2147483647\n"
            "FormWidth=2147483647\n"
            "FormHeight=2147483647\n");
        QTest::newRow("far right and below") << QByteArray("FormLeft=90000\nFormTop=50000\n");
        QTest::newRow("far left and above") << QByteArray("FormLeft=-90000\nFormTop=-50000\n");
        QTest::newRow("negative size") << QByteArray("FormWidth=-5\nFormHeight=-2147483648\n");
        QTest::newRow("maximized") << QByteArray(
            "IsMaximized=1\nFormLeft=90000\n"
            "FormWidth=2147483647\n");
    }

    void storedBoundsOffEveryScreenOpenOnOne() {
        QFETCH(QByteArray, bounds);
        test::TTempSettings settings;
        // The row's keys follow the [Quantora] header, so each row forms a complete section.
        settings.Write("[Quantora]\n" + bounds);
        Tfrm_Main window(settings.Files());
        // showNormal is also called for the maximized row, so every row is judged by its normal
        // bounds.
        window.showNormal();
        // Only the primary screen's available area is checked. A rejected position is therefore
        // expected to land on that screen.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The inside starts on the screen and is no larger than it.
        QVERIFY2(area.contains(window.geometry().topLeft()) && window.width() <= area.width() &&
                     window.height() <= area.height(),
                 qPrintable(QString("%1,%2 %3x%4 on %5,%6 %7x%8")
                                .arg(window.x())
                                .arg(window.y())
                                .arg(window.width())
                                .arg(window.height())
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())));
        // Fitting the window into the screen must not leave it smaller than its minimum size,
        // which the negative sizes would otherwise produce.
        QVERIFY(window.width() >= window.minimumWidth());
        QVERIFY(window.height() >= window.minimumHeight());
    }

    // A stored category that matches no tab falls back to tab 0. The category button then shows
    // that tab's text.
    void unknownActiveCategoryShowsTheFirstTab() {
        test::TTempSettings settings;
        settings.Write("[Quantora]\nActiveCategory=No Such Category\n");
        Tfrm_Main window(settings.Files());
        QCOMPARE(window.Categories().Tabs.TabIndex(), 0);
        QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(),
                 QString::fromStdString(window.Categories().Tabs.Text(0)));
    }

    // A stored type other than 0 or 1 leaves its selector empty; the empty source differs from
    // the absolute target and is no absolute pressure, and stays empty in the file.
    void unknownPressureTypeShowsNoTypeAndIsKeptNone() {
        test::TTempSettings settings;
        settings.Write(
            "[Quantora]\nIniVersion=2\nActiveCategory=Pressure\nPressureInType=5\n"
            "PressureOutType=0\n[Pressure]\nValue=0\nLeft=atmosphere\n"
            "Right=atmosphere\n");
        {
            Tfrm_Main window(settings.Files());
            QCOMPARE(test::Named<QComboBox>(window, "cmb_PressureIn")->currentIndex(), -1);
            QCOMPARE(test::Named<QComboBox>(window, "cmb_PressureOut")->currentIndex(),
                     static_cast<int>(TPressureType::Absolute));
            // The unknown stored type gives no value here, matching the input selector's index of
            // -1.
            QCOMPARE(window.PressureInType(), std::nullopt);
            // Value 0 in atmosphere becomes 1 atmosphere on the absolute side, so the input was
            // converted as a non-absolute pressure.
            QCOMPARE(test::Named<QLineEdit>(window, "txt_Out")->text(), QString("1"));
        }
        const QByteArray saved = settings.Read();
        // The newline on each side keeps a longer key or value that merely contains this text from
        // matching.
        QVERIFY2(saved.contains("\nPressureInType=-1\n"), saved.constData());
        QVERIFY2(saved.contains("\nPressureOutType=0\n"), saved.constData());
    }

    void aSettingsPathThatIsNoFileStartsWithDefaultsAndSaysSoOnce() {
        test::TTempSettings settings;
        // mkfifo creates a named pipe at the settings path. The path then exists but is no regular
        // file.
        QVERIFY(mkfifo(QFile::encodeName(settings.File()).constData(), 0600) == 0);
        // Created before the window so it catches boxes shown during construction. Each recorded
        // entry pairs the message kind with its text.
        test::TMessageBoxAnswerer answerer;
        {
            Tfrm_Main window(settings.Files());
            QCOMPARE(answerer.Shown().size(), 1);
            QCOMPARE(answerer.Shown().front().first, TMessageKind::Error);
            QCOMPARE(answerer.Last(), "The settings file \"" + settings.File() +
                                          "\" cannot be read. Quantora starts with its default "
                                          "settings and leaves the file as it is.");
            // Precision 4 is what the window holds when no settings could be read.
            QCOMPARE(window.Config().Precision, 4);
        }
        // Nothing more is said at the end, and the FIFO is still one.
        QCOMPARE(answerer.Shown().size(), 1);
        // The path still exists but is still no regular file, so the window did not replace the
        // FIFO with a saved file.
        QVERIFY(QFileInfo(settings.File()).isFile() == false);
        QVERIFY(QFileInfo::exists(settings.File()));
    }

    void aFileLargerThanTheReaderTakesIsUsedSaidOnceAndKept() {
        test::TTempSettings settings;
        // A single 70000-byte value puts the file over what the reader takes. Precision=7 comes
        // first and must still be used.
        const QByteArray text =
            "[Quantora]\nPrecision=7\n[Notes]\nK=" + QByteArray(70000, 'x') + "\n";
        settings.Write(text);
        test::TMessageBoxAnswerer answerer;
        {
            Tfrm_Main window(settings.Files());
            QCOMPARE(window.Config().Precision, 7);
            QCOMPARE(answerer.Shown().size(), 1);
            QCOMPARE(answerer.Shown().front().first, TMessageKind::Information);
            QVERIFY(answerer.Last().contains("is larger than Quantora reads"));
            // Changing a setting gives the window something to save. The file must still match the
            // original bytes, so a file read only in part is not rewritten.
            window.Config().Precision = 9;
        }
        QCOMPARE(answerer.Shown().size(), 1);
        QCOMPARE(settings.Read(), text);
    }

    void aSaveThatWouldMakeTheFileTooLargeIsSaidOnceAndKeepsTheFile() {
        test::TTempSettings settings;
        // As many sections as the reader takes: read whole, but the sections the window adds at
        // the end would push the last ones past the limit.
        QByteArray text = "[Quantora]\nPrecision=7\n";
        // Starts at 1 because [Quantora] is already the first section, so the text holds exactly
        // TIniLimits{}.Sections sections. For a limit of N, sections "Other 1" to "Other N-1" are
        // added.
        for (std::size_t s = 1; s < TIniLimits{}.Sections; ++s) {
            text += "[Other " + QByteArray::number(static_cast<qulonglong>(s)) + "]\n";
        }
        settings.Write(text);
        test::TMessageBoxAnswerer answerer;
        {
            Tfrm_Main window(settings.Files());
            QCOMPARE(window.Config().Precision, 7);
            // Reading a file with the full number of sections raises no message; only the save
            // fails.
            QVERIFY(answerer.Shown().isEmpty());
            window.Config().Precision = 9;
        }
        // The single message appears while the window is destroyed and tries to save.
        QCOMPARE(answerer.Shown().size(), 1);
        QCOMPARE(answerer.Shown().front().first, TMessageKind::Error);
        QCOMPARE(answerer.Last(),
                 "Quantora has not saved its settings: with them, the settings file \"" +
                     settings.File() +
                     "\" would be larger than Quantora reads. The file is left as it was.");
        QCOMPARE(settings.Read(), text);
    }

    // Runs the built program as a child process. The environment points it at the temporary file,
    // gives it a fresh instance key so it meets no other running copy, and asks it to quit after
    // showing its window.
    void programStartsAndEndsWritingItsSettings() {
        test::TTempSettings settings;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUANTORA_SETTINGS_FILE", settings.File());
        environment.insert("QUANTORA_INSTANCE_KEY", QUuid::createUuid().toString(QUuid::Id128));
        environment.insert("QUANTORA_QUIT_AFTER_SHOW", "1");
        program.setProcessEnvironment(environment);
        program.start(QUANTORA_GUI_PATH, {});
        // A copy that does not end within 20 seconds fails the test rather than hanging it.
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        // The program wrote its settings on the way out.
        QVERIFY(settings.Read().contains("[Quantora]"));
    }

    void secondCopyBringsTheFirstToTheFront() {
        test::TTempSettings settings;
        const QString key = QUuid::createUuid().toString(QUuid::Id128);
        Tfrm_Main first(settings.Files());
        // This test process becomes the first copy. It claims the random key and must come out
        // First, since no other process can hold it.
        TSingleInstance instance(TSingleInstance::PrivateFolder(), key);
        QCOMPARE(instance.Claim(), TSingleInstance::TClaim::First);
        // The wake handler brings the window back. It is registered after the claim, so a second
        // copy's wake reaches this window.
        instance.OnWake([&first] { first.BringToFront(); });
        // Minimizing first makes bringing the window to the front visible as a change of state.
        first.showMinimized();
        QVERIFY(first.isMinimized());

        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUANTORA_SETTINGS_FILE", settings.File());
        environment.insert("QUANTORA_INSTANCE_KEY", key);
        second.setProcessEnvironment(environment);
        second.start(QUANTORA_GUI_PATH, {});
        // QTRY_COMPARE keeps processing events while it waits. The first copy needs this to
        // receive the wake and run its handler; a blocking waitForFinished would not process them.
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY(!first.isMinimized());
        QVERIFY(first.isVisible());
        // The second copy never wrote the settings; the first has not ended yet.
        QVERIFY(!QFile::exists(settings.File()));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
