// SPDX-License-Identifier: GPL-3.0-or-later
// The single running copy's guard inside one process: a second guard on the same folder and key
// stands for a later start, so the wakes, the socket file and the open descriptors can be
// watched from here.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <sys/un.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include "support/DeadSocket.h"
#include "ui/app/SingleInstance.h"

using namespace quantora;

namespace {

using TClaim = TSingleInstance::TClaim;

// The longest socket path the system takes: a socket address holds it with a closing zero.
constexpr int LongestSocketPath = static_cast<int>(sizeof(sockaddr_un{}.sun_path)) - 1;

int OpenDescriptors() {
    return static_cast<int>(QDir("/proc/self/fd")
                                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                                .size());
}

// The copy that runs, counting the times a later start woke it.
class TRunningCopy {
  public:
    TRunningCopy(const QString& folder, const QString& key) : instance_(folder, key) {
        claim_ = instance_.Claim();
        instance_.OnWake([this] { ++wakes_; });
    }
    TClaim Claim() const { return claim_; }
    int Wakes() const { return wakes_; }
    QString SocketPath() const { return instance_.SocketPath(); }

  private:
    TSingleInstance instance_;
    TClaim claim_;
    int wakes_ = 0;
};

// A later start, as another process would make it: on a thread of its own, while this one's
// event loop lets the running copy hear it and answer.
TClaim StartLaterCopy(const QString& folder, const QString& key,
                      const QByteArray& message = WakeMessage) {
    auto later =
        std::async(std::launch::async, [&] { return TSingleInstance(folder, key).Claim(message); });
    while (later.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return later.get();
}

}  // namespace

class TestInstance : public QObject {
    Q_OBJECT

  private slots:
    void laterStartsWakeTheRunningCopyOnceEachAndLeaveNoDescriptorOpen() {
        const QTemporaryDir folder;
        TRunningCopy running(folder.path(), "wakes");
        QCOMPARE(running.Claim(), TClaim::First);
        const int open = OpenDescriptors();
        for (int start = 1; start <= 5; ++start) {
            QCOMPARE(StartLaterCopy(folder.path(), "wakes"), TClaim::Woken);
            QTRY_COMPARE(running.Wakes(), start);
        }
        QTRY_COMPARE(OpenDescriptors(), open);
        QCOMPARE(running.Wakes(), 5);
    }

    void aLaterStartCarriesItsConversionToTheRunningCopy() {
        const QTemporaryDir folder;
        TSingleInstance running(folder.path(), "carries");
        QCOMPARE(running.Claim(), TClaim::First);
        QList<QByteArray> carried;
        running.OnWake([&carried](const QByteArray& conversion) { carried.append(conversion); });
        const QByteArray conversion = "Speed\tmile/hour\tkilometer/hour\t60";
        QCOMPARE(StartLaterCopy(folder.path(), "carries", WakeMessageFor(conversion)),
                 TClaim::Woken);
        QCOMPARE(StartLaterCopy(folder.path(), "carries"), TClaim::Woken);
        QTRY_COMPARE(carried, (QList<QByteArray>{conversion, QByteArray()}));
        // A line longer than any wake is dropped, and the next wake still comes.
        QCOMPARE(StartLaterCopy(folder.path(), "carries",
                                WakeMessageFor(QByteArray(2 * MaxWakeLine, 'x'))),
                 TClaim::Woken);
        QCOMPARE(StartLaterCopy(folder.path(), "carries"), TClaim::Woken);
        QTRY_COMPARE(carried.size(), 3);
        QCOMPARE(carried.back(), QByteArray());
    }

    void aConnectionThatSaysNothingHoldsUpNoOtherWake() {
        const QTemporaryDir folder;
        TRunningCopy running(folder.path(), "silent");
        QCOMPARE(running.Claim(), TClaim::First);
        const int open = OpenDescriptors();
        {
            QLocalSocket silent;
            silent.connectToServer(running.SocketPath());
            QVERIFY(silent.waitForConnected(1000));
            QCOMPARE(StartLaterCopy(folder.path(), "silent"), TClaim::Woken);
            QTRY_COMPARE(running.Wakes(), 1);
            // Text without a line end wakes nobody.
            silent.write("fro");
            QVERIFY(silent.waitForBytesWritten(1000));
            QTest::qWait(100);
            QCOMPARE(running.Wakes(), 1);
        }
        QTRY_COMPARE(OpenDescriptors(), open);
    }

    void aFloodOfLinesNestsNoWakes() {
        const QTemporaryDir folder;
        TSingleInstance running(folder.path(), "flood");
        QCOMPARE(running.Claim(), TClaim::First);
        int wakes = 0;
        int depth = 0;
        int deepest = 0;
        // As the window's wake does: bringing it to the front runs the event loop.
        running.OnWake([&](const QByteArray&) {
            ++wakes;
            deepest = std::max(deepest, ++depth);
            QCoreApplication::processEvents();
            --depth;
        });
        std::vector<std::unique_ptr<QLocalSocket>> senders;
        for (int k = 0; k < 40; ++k) {
            auto sender = std::make_unique<QLocalSocket>();
            sender->connectToServer(running.SocketPath());
            QVERIFY(sender->waitForConnected(1000));
            sender->write(QByteArray(k == 0 ? 1000000 : 10, '\n'));
            senders.push_back(std::move(sender));
        }
        QTRY_COMPARE(wakes, 40);
        QCOMPARE(deepest, 1);
        QCOMPARE(StartLaterCopy(folder.path(), "flood"), TClaim::Woken);
        QTRY_COMPARE(wakes, 41);
    }

    void connectionsHeldOpenTakeFewDescriptorsOfTheRunningCopy() {
        const QTemporaryDir folder;
        TRunningCopy running(folder.path(), "held");
        QCOMPARE(running.Claim(), TClaim::First);
        const int open = OpenDescriptors();
        constexpr int Held = 300;
        std::vector<std::unique_ptr<QLocalSocket>> held;
        for (int k = 0; k < Held; ++k) {
            held.push_back(std::make_unique<QLocalSocket>());
            held.back()->connectToServer(running.SocketPath());
        }
        QTest::qWait(300);
        // The test's own ends of the connections, and a few the running copy hears at a time.
        QVERIFY2(OpenDescriptors() - open <= Held + 20,
                 qPrintable(QString::number(OpenDescriptors() - open)));
        // Once they go, a later start is heard again.
        held.clear();
        QCOMPARE(StartLaterCopy(folder.path(), "held"), TClaim::Woken);
        QTRY_COMPARE(running.Wakes(), 1);
    }

    void whatALaterStartFindsAtTheSocketPathIsReplaced_data() {
        QTest::addColumn<bool>("socket");
        QTest::newRow("a socket nobody listens on") << true;
        QTest::newRow("a plain file") << false;
    }

    void whatALaterStartFindsAtTheSocketPathIsReplaced() {
        QFETCH(bool, socket);
        const QTemporaryDir folder;
        const QString path = folder.path() + "/left";
        if (socket) {
            QVERIFY(test::LeaveDeadSocket(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        {
            TRunningCopy running(folder.path(), "left");
            QCOMPARE(running.Claim(), TClaim::First);
            QCOMPARE(StartLaterCopy(folder.path(), "left"), TClaim::Woken);
            QTRY_COMPARE(running.Wakes(), 1);
        }
        // The copy that ends takes its socket with it.
        QVERIFY(!QFile::exists(path));
    }

    void aLockOrSocketRemovedWhileTheCopyRunsIsTakenBack_data() {
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("the lock") << QStringList{"taken.lock"};
        QTest::newRow("the socket") << QStringList{"taken"};
        QTest::newRow("both") << QStringList{"taken.lock", "taken"};
    }

    void aLockOrSocketRemovedWhileTheCopyRunsIsTakenBack() {
        QFETCH(QStringList, removed);
        const QTemporaryDir folder;
        TRunningCopy running(folder.path(), "taken");
        QCOMPARE(running.Claim(), TClaim::First);
        for (const QString& name : removed) {
            QVERIFY(QFile::remove(folder.path() + "/" + name));
        }
        QTRY_VERIFY(QFile::exists(folder.path() + "/taken.lock") &&
                    QFile::exists(running.SocketPath()));
        // A later start finds the running copy, not an empty place to run beside it.
        QCOMPARE(StartLaterCopy(folder.path(), "taken"), TClaim::Woken);
        QTRY_COMPARE(running.Wakes(), 1);
    }

    void aSocketPathTooLongForASocketAddressLeavesTheCopyUnguarded_data() {
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<int>("pathLength");
        QTest::addColumn<bool>("guarded");
        QTest::newRow("the longest that fits") << "" << LongestSocketPath << true;
        QTest::newRow("one byte longer") << "" << LongestSocketPath + 1 << false;
        QTest::newRow("a deep folder") << QString(200, 'd') << 300 << false;
        QTest::newRow("as many characters as fit, 10 of them two bytes long")
            << QString(10, QChar(0xfc)) << LongestSocketPath << false;
    }

    void aSocketPathTooLongForASocketAddressLeavesTheCopyUnguarded() {
        QFETCH(QString, subfolder);
        QFETCH(int, pathLength);
        QFETCH(bool, guarded);
        const QTemporaryDir base;
        const QString folder = subfolder.isEmpty() ? base.path() : base.path() + "/" + subfolder;
        QVERIFY(QDir().mkpath(folder));
        const QString key(pathLength - static_cast<int>(folder.size()) - 1, 'k');
        TRunningCopy running(folder, key);
        QCOMPARE(running.SocketPath().size(), pathLength);
        QCOMPARE(running.Claim(), guarded ? TClaim::First : TClaim::Unguarded);
        QCOMPARE(QFile::exists(running.SocketPath()), guarded);
        if (guarded) {
            QCOMPARE(StartLaterCopy(folder, key), TClaim::Woken);
            QTRY_COMPARE(running.Wakes(), 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
