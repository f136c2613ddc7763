// The program as a process: the signals that end it, and the single running copy per user and
// session. Each test gives the program its own HOME, runtime folder and settings file.
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/DeadSocket.h"
#include "ui/SingleInstance.h"

using namespace quantora;

namespace {

constexpr int StartMilliseconds = 30000;

// A home of its own for the copies a test starts.
class TProgramHome {
  public:
    TProgramHome() {
        QDir(dir_.path()).mkdir("run");
        chmod(QFile::encodeName(RunFolder()).constData(), 0700);
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("HOME", dir_.path());
        environment_.insert("XDG_RUNTIME_DIR", RunFolder());
        environment_.insert("QUANTORA_SETTINGS_FILE", SettingsFile());
        environment_.insert("QUANTORA_INSTANCE_KEY", Key());
        environment_.insert("QT_QPA_PLATFORM", "offscreen");
    }

    QString Folder() const { return dir_.path(); }
    QString RunFolder() const { return dir_.path() + "/run"; }
    QString SettingsFile() const { return dir_.path() + "/quantora.ini"; }
    QString Key() const { return key_; }
    QString Socket() const { return RunFolder() + "/" + key_; }
    void UseRuntimeFolder(const QString& folder) { environment_.insert("XDG_RUNTIME_DIR", folder); }
    // Starts the copies without $XDG_RUNTIME_DIR and with this home as the temporary folder;
    // returns the private folder they make there.
    QString WithoutRuntimeFolder() {
        environment_.remove("XDG_RUNTIME_DIR");
        environment_.insert("TMPDIR", Folder());
        return Folder() + "/quantora-" + QString::number(getuid());
    }

    QByteArray Settings() const {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteSettings(const QByteArray& text) const {
        QFile file(SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    std::unique_ptr<QProcess> Start(const QStringList& arguments = {}) const {
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment_);
        program->start(QUANTORA_GUI_PATH, arguments);
        return program;
    }
    // As on a terminal with no display at all.
    void WithoutDisplay() {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            environment_.remove(name);
        }
    }

  private:
    QTemporaryDir dir_;
    QString key_ = "quantora-test-" + QUuid::createUuid().toString(QUuid::Id128);
    QProcessEnvironment environment_;
};

// A copy answers on `socket`.
bool Answers(const QString& socket) {
    QLocalSocket client;
    client.connectToServer(socket);
    return client.waitForConnected(1000);
}

// Ends a copy still running, as the user would, and waits for it.
void End(QProcess& program) {
    if (program.state() != QProcess::NotRunning) {
        kill(static_cast<pid_t>(program.processId()), SIGTERM);
        program.waitForFinished(StartMilliseconds);
    }
}

// Starts a copy, sends it `signal` once it listens, and sees it end normally.
void RunUntilSignal(const TProgramHome& home, int signal) {
    const auto program = home.Start();
    QTRY_VERIFY_WITH_TIMEOUT(Answers(home.Socket()), StartMilliseconds);
    kill(static_cast<pid_t>(program->processId()), signal);
    QVERIFY(program->waitForFinished(StartMilliseconds));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
}

}  // namespace

class TestProcess : public QObject {
    Q_OBJECT

  private slots:
    void helpAndVersionAreAnsweredOnTheTerminal_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("start");
        QTest::newRow("--help") << QStringList{"--help"} << "Usage: quantora [--help] [--version]";
        QTest::newRow("-h") << QStringList{"-h"} << "Usage: quantora";
        QTest::newRow("--version")
            << QStringList{"--version"} << QStringLiteral("quantora " QUANTORA_VERSION "\n");
    }
    void helpAndVersionAreAnsweredOnTheTerminal() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, start);
        TProgramHome home;
        home.WithoutDisplay();
        const auto program = home.Start(arguments);
        QVERIFY(program->waitForFinished(StartMilliseconds));
        QCOMPARE(program->exitCode(), 0);
        QVERIFY2(QString::fromUtf8(program->readAllStandardOutput()).startsWith(start),
                 qPrintable(start));
        // No window came up, so nothing was written.
        QVERIFY(home.Settings().isEmpty());
        QVERIFY(!Answers(home.Socket()));
    }

    void anEndingSignalClosesTheWindowAndSaves_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void anEndingSignalClosesTheWindowAndSaves() {
        QFETCH(int, signal);
        TProgramHome home;
        home.WriteSettings("[Quantora]\nPrecision=7\n[Mine]\nK=v\n");
        RunUntilSignal(home, signal);
        const QByteArray saved = home.Settings();
        QVERIFY2(saved.contains("IniVersion=2\n"), saved.constData());
        QVERIFY(saved.contains("Precision=7\n"));
        QVERIFY(saved.contains("[Mine]\nK=v\n"));
        // Its socket went with it.
        QVERIFY(!Answers(home.Socket()));
    }

    void anEndingSignalWhileAStartUpMessageIsShownEndsTheProgram() {
        TProgramHome home;
        // A file larger than the reader takes: the start-up says so in a message box.
        const QByteArray text =
            "[Quantora]\nPrecision=7\n[Notes]\nK=" + QByteArray(70000, 'x') + "\n";
        home.WriteSettings(text);
        RunUntilSignal(home, SIGTERM);
        QCOMPARE(home.Settings(), text);
    }

    void ofCopiesStartedTogetherExactlyOneRuns() {
        for (int round = 0; round < 3; ++round) {
            TProgramHome home;
            std::vector<std::unique_ptr<QProcess>> copies;
            for (int i = 0; i < 3; ++i) {
                copies.push_back(home.Start());
            }
            const auto running = [&] {
                return std::count_if(copies.begin(), copies.end(), [](const auto& copy) {
                    return copy->state() != QProcess::NotRunning;
                });
            };
            QTRY_COMPARE_WITH_TIMEOUT(running(), 1, StartMilliseconds);
            QTest::qWait(1000);
            QCOMPARE(running(), 1);
            for (const auto& copy : copies) {
                if (copy->state() == QProcess::NotRunning) {
                    QCOMPARE(copy->exitCode(), 0);
                }
            }
            // The one that runs still answers: nobody removed its socket.
            QVERIFY(Answers(home.Socket()));
            for (const auto& copy : copies) {
                End(*copy);
            }
        }
    }

    void aSocketLeftByACrashedCopyDoesNotStopTheNext() {
        TProgramHome home;
        QVERIFY(test::LeaveDeadSocket(home.Socket()));
        QVERIFY(!Answers(home.Socket()));

        const auto program = home.Start();
        QTRY_VERIFY_WITH_TIMEOUT(Answers(home.Socket()), StartMilliseconds);
        QCOMPARE(program->state(), QProcess::Running);
        End(*program);
    }

    void aRuntimeFolderTooDeepForASocketLeavesTheCopyRunningUnguarded() {
        TProgramHome home;
        // A private folder whose path with the key does not fit in a socket address.
        const QString deep = home.Folder() + "/" + QString(100, 'd') + "/" + QString(100, 'e');
        QVERIFY(QDir().mkpath(deep));
        QCOMPARE(chmod(QFile::encodeName(deep).constData(), 0700), 0);
        home.UseRuntimeFolder(deep);
        const auto first = home.Start();
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT(
            (said += first->readAllStandardError()).contains("without its check"),
            StartMilliseconds);
        // It still holds the lock: a later copy ends rather than share the settings file.
        const auto later = home.Start();
        QVERIFY(later->waitForFinished(StartMilliseconds));
        QCOMPARE(later->exitCode(), 1);
        QVERIFY(later->readAllStandardError().contains("does not answer"));
        QCOMPARE(first->state(), QProcess::Running);
        End(*first);
        QCOMPARE(first->exitCode(), 0);
        QVERIFY(home.Settings().contains("IniVersion=2\n"));
    }

    void aListenerOfAnotherAccountInTheSharedFolderIsNotAsked() {
        TProgramHome home;
        // Where any account could listen under a name it can work out.
        QLocalServer squatter;
        QVERIFY(squatter.listen(QDir::tempPath() + "/" + home.Key()));
        const auto program = home.Start();
        QTRY_VERIFY_WITH_TIMEOUT(Answers(home.Socket()), StartMilliseconds);
        QCOMPARE(program->state(), QProcess::Running);
        QVERIFY(!squatter.hasPendingConnections());
        End(*program);
    }

    void withoutARuntimeFolderItMakesAPrivateOne() {
        TProgramHome home;
        const QString own = home.WithoutRuntimeFolder();
        const auto program = home.Start();
        QTRY_VERIFY_WITH_TIMEOUT(Answers(own + "/" + home.Key()), StartMilliseconds);
        struct stat status {};
        QCOMPARE(lstat(QFile::encodeName(own).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
        End(*program);
    }

    void aSharedFolderPlantedInItsPlaceIsNotUsed() {
        TProgramHome home;
        const QString own = home.WithoutRuntimeFolder();
        QVERIFY(QDir().mkdir(own));
        chmod(QFile::encodeName(own).constData(), 0777);
        const auto program = home.Start();
        QTest::qWait(3000);
        QCOMPARE(program->state(), QProcess::Running);
        QVERIFY(!QFile::exists(own + "/" + home.Key()));
        End(*program);
        QVERIFY(program->readAllStandardError().contains("no private folder"));
    }

    void eachDisplayGetsItsOwnCopy() {
        qunsetenv("QUANTORA_INSTANCE_KEY");
        qputenv("DISPLAY", ":5");
        const QString first = TSingleInstance::DefaultKey();
        qputenv("DISPLAY", ":6");
        const QString second = TSingleInstance::DefaultKey();
        QVERIFY(first != second);
        QVERIFY(first.startsWith("quantora-" + QString::number(getuid()) + "-"));
        qputenv("USER", "someone-else");
        QCOMPARE(TSingleInstance::DefaultKey(), second);
        qputenv("QUANTORA_INSTANCE_KEY", "named");
        QCOMPARE(TSingleInstance::DefaultKey(), QString("named"));
    }
};

QTEST_MAIN(TestProcess)
#include "tst_process.moc"
