// SPDX-License-Identifier: GPL-3.0-or-later
// An exception that reaches the window, from a command or from any other slot or event handler,
// is shown in an error box; the window stays open and converts, and its settings are saved when
// it closes.
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <new>
#include <stdexcept>

#include "support/Named.h"
#include "support/WindowDriver.h"
#include "ui/app/GuardedApplication.h"
#include "ui/window/MainCommandTable.h"

using namespace quantora;

namespace {

using THandler = void (*)(Tfrm_Main& window);

// Whatever the command throws.
const THandler Throwing[] = {
    // The registry refuses a second category of a name.
    [](Tfrm_Main& window) { window.Categories().AddCategory("Length"); },
    [](Tfrm_Main&) { throw std::bad_alloc(); },
    [](Tfrm_Main&) { throw 42; },
};

// A change of the session the settings file must keep: All Results turned round.
bool ChangeSession(Tfrm_Main& window) {
    QAction* allResults = test::Named<QAction>(window, "act_AllResults");
    allResults->trigger();
    return allResults->isChecked();
}

// Throws from an event filter as an event of its own reaches the control. (Not a key: Qt's widget
// module is built without exceptions, and what it holds while delivering a key is not given back
// when a throw passes through; the sanitizers would report it.)
class TThrowingFilter : public QObject {
  public:
    static constexpr QEvent::Type Thrown = QEvent::User;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == Thrown) {
            throw std::runtime_error("an event could not be handled");
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class TestExceptionBoundary : public QObject {
    Q_OBJECT

  private:
    // The window goes on after the box: it converts, and when it closes it writes the session,
    // the change made before the throw included.
    static void CheckSessionGoesOn(test::TWindowFixture& window, bool allResults) {
        QVERIFY(window->isVisible());
        test::Convert(*window, "Mass", "kilogram", "gram", "3");
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(), QString("3000"));
        window.Window.reset();
        QVERIFY(window.Settings.Read().contains(
            QStringLiteral("ShowAllResults=%1").arg(int(allResults)).toUtf8()));
    }

  private slots:
    void aThrowingCommandLeavesTheSessionGoing_data() {
        QTest::addColumn<int>("thrower");
        QTest::addColumn<QString>("shown");
        QTest::newRow("registry error")
            << 0
            << "Quantora could not finish this: The category \"Length\" cannot be added "
               "because its name is not unique";
        QTest::newRow("out of memory")
            << 1 << "Quantora could not finish this: there is not enough memory";
        QTest::newRow("not a std::exception")
            << 2 << "Quantora could not finish this: an error of unknown kind";
    }

    void aThrowingCommandLeavesTheSessionGoing() {
        QFETCH(int, thrower);
        QFETCH(QString, shown);
        test::TWindowFixture window;
        const test::TMessageBoxAnswerer boxes;
        const bool allResults = ChangeSession(*window);
        const TCommand command{.Id = TCommandId::AllResults,
                               .Name = "act_Throwing",
                               .Caption = "Throwing",
                               .Handler = Throwing[thrower]};
        RunCommand(*window, command);
        QCOMPARE(boxes.Shown(),
                 (QList<QPair<TMessageKind, QString>>{{TMessageKind::Error, shown}}));
        CheckSessionGoesOn(window, allResults);
    }

    void aThrowInAPlainSlotReachesTheApplication() {
        test::TWindowFixture window;
        const test::TMessageBoxAnswerer boxes;
        const bool allResults = ChangeSession(*window);
        QMetaObject::invokeMethod(
            window.Window.get(), [] { throw std::runtime_error("a slot gave up"); },
            Qt::QueuedConnection);
        QTRY_COMPARE(boxes.Texts(), QStringList{"Quantora could not finish this: a slot gave up"});
        QCOMPARE(boxes.Shown().front().first, TMessageKind::Error);
        CheckSessionGoesOn(window, allResults);
    }

    void aThrowInAnEventHandlerReachesTheApplication() {
        test::TWindowFixture window;
        const test::TMessageBoxAnswerer boxes;
        const bool allResults = ChangeSession(*window);
        TThrowingFilter filter;
        QLineEdit* input = test::Named<QLineEdit>(*window, "txt_In");
        input->installEventFilter(&filter);
        QCoreApplication::postEvent(input, new QEvent(TThrowingFilter::Thrown));
        QTRY_COMPARE(boxes.Texts(),
                     QStringList{"Quantora could not finish this: an event could not be handled"});
        input->removeEventFilter(&filter);
        CheckSessionGoesOn(window, allResults);
    }
};

// The program's own application, whose notify is the last boundary.
int main(int argc, char** argv) {
    TGuardedApplication application(argc, argv);
    TestExceptionBoundary test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exception_boundary.moc"
