// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's place across a restart: docked at any edge, or floating where it floated.
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>

#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "support/Named.h"
#include "support/TestSupport.h"
#include "ui/app/ExitSignals.h"
#include "ui/window/Main.h"

using namespace quantora;

namespace {

// Drags the toolbar by its handle to `target` (global), as the user floats it.
void DragToolbar(Tfrm_Main& window, QPoint target) {
    // The handle's width comes from the style, so the grip lands just inside it on any style; a
    // 10-pixel handle gives a grip at x = 6, halfway down the toolbar.
    QToolBar* toolbar = test::Named<QToolBar>(window, "tb_Toolbar");
    const int handle =
        toolbar->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, toolbar);
    const QPoint grip(handle / 2 + 1, toolbar->height() / 2);
    // Press, two moves and release all go to the toolbar itself, with the target turned from
    // global into the toolbar's own coordinates at each step.
    QTest::mousePress(toolbar, Qt::LeftButton, {}, grip);
    // Away from the dock first, so the drag takes the toolbar out of it.
    QTest::mouseMove(toolbar, grip + QPoint(10, 60));
    // Mapped after the first move, so the target is converted against where the toolbar then is.
    QTest::mouseMove(toolbar, toolbar->mapFromGlobal(target));
    QTest::mouseRelease(toolbar, Qt::LeftButton, {}, toolbar->mapFromGlobal(target));
}

std::unique_ptr<Tfrm_Main> OpenWindow(const test::TTempSettings& settings) {
    auto window = std::make_unique<Tfrm_Main>(settings.Files());
    // A fixed place and size make the drag target from mapToGlobal(180, 160) land on the same spot
    // inside the window in every test.
    window->move(60, 50);
    window->resize(600, 420);
    return window;
}

// Floats the toolbar of a window on `settings`, lets `before` act on it, and ends the window,
// which writes the settings; gives where the toolbar floated when it ended.
QPoint SaveFloating(const test::TTempSettings& settings,
                    const std::function<void(Tfrm_Main&)>& before = {}) {
    const std::unique_ptr<Tfrm_Main> window = OpenWindow(settings);
    DragToolbar(*window, window->mapToGlobal(QPoint(180, 160)));
    // A null point tells callers the drag did not float the toolbar; `before` is then never run,
    // and the window still ends and writes settings.
    if (!test::Named<QToolBar>(*window, "tb_Toolbar")->isFloating()) {
        return {};
    }
    if (before) {
        before(*window);
    }
    // The position is read while the window still exists; the unique_ptr then destroys the window
    // on return, and that is what writes the settings.
    return test::Named<QToolBar>(*window, "tb_Toolbar")->pos();
}

std::string StoredKey(const test::TTempSettings& settings, const char* key) {
    TIniFile ini;
    // Parses the whole settings text each call, so it sees whatever the last ended window or
    // StoreKey wrote; a missing key reads as an empty string.
    ini.Parse(settings.Read().toStdString());
    return ini.ReadString(ToolbarSection, key, "");
}

void StoreKey(const test::TTempSettings& settings, const char* key, const std::string& value) {
    TIniFile ini;
    ini.Parse(settings.Read().toStdString());
    ini.WriteString(ToolbarSection, key, value);
    // The full text goes back, so every other key and section survives the change of one toolbar
    // key.
    settings.Write(QByteArray::fromStdString(ini.Text()));
}

}  // namespace

class TestToolbar : public QObject {
    Q_OBJECT

  private slots:
    // A fixed C locale keeps number and text formatting the same on every machine.
    void initTestCase() { qputenv("LC_ALL", "C"); }

    void endingTheProgramLeavesAFloatingToolbarShown() {
        const test::TTempSettings settings;
        // Ending the program from inside `before` happens while the toolbar still floats, before
        // SaveFloating's own window is destroyed.
        SaveFloating(settings, [](Tfrm_Main&) { CloseWindowsToEnd(); });
        QCOMPARE(StoredKey(settings, "DockedTo"), std::string("Floating"));
        QCOMPARE(StoredKey(settings, "Visible"), std::string("1"));
    }

    void floatingToolbarComesBackWhereItFloated() {
        test::TModalWatchdog watchdog;
        test::TTempSettings settings;
        const QPoint floated = SaveFloating(settings);
        // A null point means the drag never floated the toolbar, so nothing below would test a
        // floating restore.
        QVERIFY(!floated.isNull());
        QCOMPARE(StoredKey(settings, "DockedTo"), std::string("Floating"));
        // Only the left edge is compared exactly against the stored key; the full position is
        // checked after reopening.
        QCOMPARE(StoredKey(settings, "FloatLeft"), std::to_string(floated.x()));

        const auto window = OpenWindow(settings);
        QToolBar* toolbar = test::Named<QToolBar>(*window, "tb_Toolbar");
        QVERIFY(toolbar->isFloating());
        QVERIFY(toolbar->isVisible());
        // Up to 8 pixels of combined drift pass: off by 3 in x and 5 in y passes, 6 and 3 fails.
        QVERIFY2((toolbar->pos() - floated).manhattanLength() <= 8,
                 qPrintable(QString("floated at %1,%2, back at %3,%4")
                                .arg(floated.x())
                                .arg(floated.y())
                                .arg(toolbar->x())
                                .arg(toolbar->y())));
        // Restoring must not have raised anything the watchdog counts as unexpected.
        QVERIFY(watchdog.Unexpected().isEmpty());
    }

    void floatingToolbarHasACloseButtonThatHidesItForGood() {
        test::TTempSettings settings;
        {
            const auto window = OpenWindow(settings);
            DragToolbar(*window, window->mapToGlobal(QPoint(180, 160)));
            QToolBar* toolbar = test::Named<QToolBar>(*window, "tb_Toolbar");
            QVERIFY(toolbar->isFloating());
            const QPoint floated = toolbar->pos();
            // QTRY_VERIFY keeps retrying with the event loop running, so flags applied after
            // queued events still satisfy it.
            QTRY_VERIFY(toolbar->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(toolbar->windowFlags().testFlag(Qt::WindowTitleHint));
            QVERIFY(!toolbar->windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(toolbar->isVisible());
            QCOMPARE(toolbar->pos(), floated);
            toolbar->close();
            QVERIFY(toolbar->isHidden());
            // Closing the floating window must clear the preference, not just hide the widget.
            QVERIFY(!window->Config().ShowToolbar);
        }
        // The inner block's window is gone by here, so its settings are on disk; the read default
        // is true so a missing key fails the check.
        TIniFile ini;
        ini.Parse(settings.Read().toStdString());
        QVERIFY(!ini.ReadBool(MainSection, "ShowToolbar", true));
        const auto window = OpenWindow(settings);
        QVERIFY(test::Named<QToolBar>(*window, "tb_Toolbar")->isHidden());
        // Preferences shows it again, floating with its caption where it was.
        window->Config().ShowToolbar = true;
        // ApplySettings must act on the changed Config, bringing the toolbar back and floating
        // again with its caption.
        window->ApplySettings();
        QVERIFY(test::Named<QToolBar>(*window, "tb_Toolbar")->isVisible());
        QTRY_VERIFY(test::Named<QToolBar>(*window, "tb_Toolbar")
                        ->windowFlags()
                        .testFlag(Qt::WindowCloseButtonHint));
    }

    void dockedToolbarComesBackAtItsEdge_data() {
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("dockedTo");
        // Each row pairs a Qt area with the word expected under DockedTo.
        QTest::newRow("bottom") << int(Qt::BottomToolBarArea) << "Bottom";
        QTest::newRow("left") << int(Qt::LeftToolBarArea) << "Left";
        QTest::newRow("right") << int(Qt::RightToolBarArea) << "Right";
        QTest::newRow("top") << int(Qt::TopToolBarArea) << "Top";
    }

    void dockedToolbarComesBackAtItsEdge() {
        QFETCH(int, area);
        QFETCH(QString, dockedTo);
        test::TTempSettings settings;
        {
            const auto window = OpenWindow(settings);
            // Docking moves the toolbar into the chosen area; the window ends at the closing brace
            // and writes where it sits.
            window->addToolBar(Qt::ToolBarArea(area), test::Named<QToolBar>(*window, "tb_Toolbar"));
        }
        QCOMPARE(StoredKey(settings, "DockedTo"), dockedTo.toStdString());
        // The saved record must be written along with the key.
        QVERIFY(!StoredKey(settings, "State").empty());
        const auto window = OpenWindow(settings);
        QVERIFY(!test::Named<QToolBar>(*window, "tb_Toolbar")->isFloating());
        QCOMPARE(window->toolBarArea(test::Named<QToolBar>(*window, "tb_Toolbar")),
                 Qt::ToolBarArea(area));
        QVERIFY(test::Named<QToolBar>(*window, "tb_Toolbar")->isVisible());
    }

    void floatingToolbarDocksBackWhenFloatingAgain() {
        // Docked again after floating, the toolbar comes back docked.
        test::TTempSettings settings;
        // Docked again before the window ends, so the last state written is docked at the left,
        // not floating.
        SaveFloating(settings, [](Tfrm_Main& window) {
            window.addToolBar(Qt::LeftToolBarArea, test::Named<QToolBar>(window, "tb_Toolbar"));
        });
        const auto window = OpenWindow(settings);
        QVERIFY(!test::Named<QToolBar>(*window, "tb_Toolbar")->isFloating());
        QCOMPARE(window->toolBarArea(test::Named<QToolBar>(*window, "tb_Toolbar")),
                 Qt::LeftToolBarArea);
    }

    void toolbarFloatingOffEveryScreenDocksAtTheTop() {
        // Where a monitor that is gone used to be.
        QRect desktop;
        // The bounding rectangle of all screens; each test point lies outside it, so it is off
        // every screen.
        for (const QScreen* screen : QGuiApplication::screens()) {
            desktop |= screen->geometry();
        }
        // One point 400 pixels right of the desktop, one 300 below it, and one far above and left
        // of the origin.
        for (const QPoint away : {desktop.topRight() + QPoint(400, 0),
                                  desktop.bottomLeft() + QPoint(0, 300), QPoint(-3000, -2000)}) {
            test::TTempSettings settings;
            // The toolbar is moved off every screen after it floats, so the settings record a
            // floating spot no screen shows.
            QVERIFY(!SaveFloating(settings, [away](Tfrm_Main& window) {
                         test::Named<QToolBar>(window, "tb_Toolbar")->move(away);
                     }).isNull());
            QCOMPARE(StoredKey(settings, "DockedTo"), std::string("Floating"));
            const auto window = OpenWindow(settings);
            QVERIFY(!test::Named<QToolBar>(*window, "tb_Toolbar")->isFloating());
            QCOMPARE(window->toolBarArea(test::Named<QToolBar>(*window, "tb_Toolbar")),
                     Qt::TopToolBarArea);
            QVERIFY(test::Named<QToolBar>(*window, "tb_Toolbar")->isVisible());
        }
    }

    void damagedRecordFallsBackToTheKeys_data() {
        QTest::addColumn<QString>("record");
        // The first two rows are stored as they are; "half", "version", "whole" and "count" are
        // markers that the test method swaps for a damaged copy of the real record.
        QTest::newRow("not base64") << "%%% no record here ]";
        QTest::newRow("other bytes") << QString(QByteArray("Hello, toolbar").toBase64());
        QTest::newRow("half a record") << "half";
        QTest::newRow("another version") << "version";
        // The real record, unchanged, but stored beside a DockedTo of Bottom that disagrees with
        // its floating state.
        QTest::newRow("contradicts the keys") << "whole";
        QTest::newRow("a count far too large") << "count";
    }

    void damagedRecordFallsBackToTheKeys() {
        QFETCH(QString, record);
        test::TTempSettings settings;
        SaveFloating(settings);
        const std::string stored = StoredKey(settings, "State");
        QVERIFY(!stored.empty());
        std::string damaged = record.toStdString();
        if (record == "half") {
            // Cut to a multiple of four characters so the base64 still decodes: 90 characters
            // become 45, then 11 groups, 44 characters.
            damaged = stored.substr(0, stored.size() / 2 / 4 * 4);
        } else if (record == "version") {
            // The version is the record's second number; another one is not read.
            QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(stored));
            // Bumps the low byte of the second four-byte number.
            bytes[7] = char(bytes[7] + 1);
            damaged = bytes.toBase64().toStdString();
        } else if (record == "whole") {
            damaged = stored;
        } else if (record == "count") {
            // The number of toolbars in the record's one line is the last number before the
            // toolbar's name; Qt believed it and went through two thousand million toolbars.
            QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(stored));
            // Finds the name's bytes, each letter preceded by a zero byte, and steps back 8 bytes
            // to reach the count.
            const qsizetype at = bytes.indexOf(QByteArray("\0t\0b\0_", 6)) - 8;
            QVERIFY(at > 0);
            // Overwrites the four bytes of the count with the largest positive 32-bit value.
            bytes.replace(at, 4, QByteArray("\x7F\xFF\xFF\xFF", 4));
            damaged = bytes.toBase64().toStdString();
        }
        StoreKey(settings, "State", damaged);
        // Every row sets the key to Bottom, so any restore that trusted the damaged record instead
        // of the keys would fail the checks below.
        StoreKey(settings, "DockedTo", "Bottom");
        const auto window = OpenWindow(settings);
        QVERIFY(!test::Named<QToolBar>(*window, "tb_Toolbar")->isFloating());
        QCOMPARE(window->toolBarArea(test::Named<QToolBar>(*window, "tb_Toolbar")),
                 Qt::BottomToolBarArea);
        QVERIFY(test::Named<QToolBar>(*window, "tb_Toolbar")->isVisible());
    }

    void hiddenFloatingToolbarShowsWhereItFloated() {
        test::TTempSettings settings;
        const QPoint floated = SaveFloating(settings, [](Tfrm_Main& window) {
            // The toolbar is hidden while floating, so the ending window writes a floating place
            // and a hidden toolbar.
            test::Named<QToolBar>(window, "tb_Toolbar")->toggleViewAction()->trigger();
        });
        QVERIFY(!floated.isNull());
        const auto window = OpenWindow(settings);
        QVERIFY(test::Named<QToolBar>(*window, "tb_Toolbar")->isHidden());
        QVERIFY(!window->Config().ShowToolbar);
        window->Config().ShowToolbar = true;  // as Preferences shows it again
        window->ApplySettings();
        QVERIFY(test::Named<QToolBar>(*window, "tb_Toolbar")->isVisible());
        QVERIFY(test::Named<QToolBar>(*window, "tb_Toolbar")->isFloating());
        // The same 8-pixel allowance as the other floating restore.
        QVERIFY((test::Named<QToolBar>(*window, "tb_Toolbar")->pos() - floated).manhattanLength() <=
                8);
    }
};

QTEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
