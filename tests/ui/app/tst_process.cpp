// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a process: the signals that end it, and the single running copy per user and
// session. Each test gives the program its own HOME, runtime folder and settings file.
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/DeadSocket.h"
#include "ui/app/SingleInstance.h"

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
        environment_.remove("XDG_CACHE_HOME");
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

    // The copies started from now on may write no file larger than `bytes`.
    void LimitFileSize(rlim_t bytes) { fileSizeLimit_ = bytes; }

    // Starts the copies on X11 with no display to open.
    void WithoutDisplay() {
        environment_.insert("QT_QPA_PLATFORM", "xcb");
        environment_.remove("DISPLAY");
        environment_.remove("WAYLAND_DISPLAY");
    }

    // Lets the copies find their settings file themselves, with this home's configuration
    // folder as $XDG_CONFIG_HOME, and starts them from a copy of the program in `folder`.
    void FindingTheirSettings(const QString& folder) {
        environment_.remove("QUANTORA_SETTINGS_FILE");
        environment_.insert("XDG_CONFIG_HOME", ConfigFolder());
        QVERIFY(QDir().mkpath(folder));
        program_ = folder + "/quantora";
        QVERIFY(QFile::copy(QUANTORA_GUI_PATH, program_));
    }
    QString ConfigFolder() const { return dir_.path() + "/config"; }

    std::unique_ptr<QProcess> Start(const QStringList& arguments = {}) const {
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment_);
        if (fileSizeLimit_ != 0) {
            const rlim_t limit = fileSizeLimit_;
            program->setChildProcessModifier([limit] {
                rlimit size{};
                getrlimit(RLIMIT_FSIZE, &size);
                size.rlim_cur = limit;
                setrlimit(RLIMIT_FSIZE, &size);
            });
        }
        program->start(program_, arguments);
        return program;
    }

  private:
    QTemporaryDir dir_;
    QString key_ = "quantora-test-" + QUuid::createUuid().toString(QUuid::Id128);
    QProcessEnvironment environment_;
    QString program_ = QUANTORA_GUI_PATH;
    rlim_t fileSizeLimit_ = 0;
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
    void helpAndVersionAnswerOnTheTerminal_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("holds");
        QTest::newRow("--help") << QStringList{"--help"} << "Usage: quantora [-iconic]"
                                << "  --version ";
        QTest::newRow("-h") << QStringList{"-h"} << "Usage: quantora [-iconic]"
                            << "-iconic ";
        QTest::newRow("--version")
            << QStringList{"--version"} << "quantora " QUANTORA_VERSION "\nCopyright \u00a9 "
            << "License GPL-3.0-or-later";
        QTest::newRow("-iconic --version")
            << QStringList{"-iconic", "--version"} << "quantora " QUANTORA_VERSION "\n"
            << "NO WARRANTY";
    }

    void helpAndVersionAnswerOnTheTerminal() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, start);
        QFETCH(QString, holds);
        TProgramHome home;
        // No display to open, and a copy already running: neither is asked.
        home.WithoutDisplay();
        QLocalServer running;
        QVERIFY(running.listen(home.Socket()));
        const auto program = home.Start(arguments);
        QVERIFY(program->waitForFinished(StartMilliseconds));
        const QString out = QString::fromUtf8(program->readAllStandardOutput());
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        QVERIFY2(out.startsWith(start), qPrintable(out));
        QVERIFY2(out.contains(holds), qPrintable(out));
        QCOMPARE(program->readAllStandardError(), QByteArray());
        QVERIFY(!running.hasPendingConnections());
        QVERIFY(!QFile::exists(home.SettingsFile()));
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

    void aSaveBeyondTheFileSizeLimitKeepsTheOldFileAndEndsNormally() {
        TProgramHome home;
        const QByteArray old = "[Mine]\nK=v\n";
        home.WriteSettings(old);
        // Room for the old file, not for what the program writes at exit.
        home.LimitFileSize(200);
        RunUntilSignal(home, SIGTERM);
        QCOMPARE(home.Settings(), old);
        QCOMPARE(QDir(home.Folder()).entryList({"*.tmp"}, QDir::Files), QStringList());
    }

    // Where the program keeps its settings when nothing names the file: in the user's
    // configuration folder, even where the program's own folder may be written, unless a
    // settings file is beside it already (a portable copy).
    void theSettingsFileIsBesideOnlyAPortableCopy_data() {
        QTest::addColumn<QString>("beside");  // the file put beside the program first
        QTest::addColumn<QString>("written");
        QTest::newRow("installed") << QString() << "config/Quantora/quantora.ini";
        QTest::newRow("portable") << "quantora.ini"
                                  << "bin/quantora.ini";
        QTest::newRow("portable, the standard file") << "ZENTRIX.INI"
                                                     << "bin/quantora.ini";
    }

    void theSettingsFileIsBesideOnlyAPortableCopy() {
        QFETCH(QString, beside);
        QFETCH(QString, written);
        TProgramHome home;
        const QString bin = home.Folder() + "/bin";
        home.FindingTheirSettings(bin);
        if (!beside.isEmpty()) {
            QFile file(bin + "/" + beside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Quantora]\nPrecision=7\n");
        }
        RunUntilSignal(home, SIGTERM);
        QFile saved(home.Folder() + "/" + written);
        QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(saved.fileName()));
        const QByteArray text = saved.readAll();
        QVERIFY(text.contains("IniVersion=2\n"));
        QCOMPARE(text.contains("Precision=7\n"), !beside.isEmpty());
        // The other place stays as it was.
        QCOMPARE(QFile::exists(bin + "/quantora.ini"), written.startsWith("bin/"));
        QCOMPARE(QDir(home.ConfigFolder()).exists(), written.startsWith("config/"));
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

    void aLaterStartToAStoppedCopySaysItDoesNotAnswer() {
        TProgramHome home;
        const auto stopped = home.Start();
        QTRY_VERIFY_WITH_TIMEOUT(Answers(home.Socket()), StartMilliseconds);
        kill(static_cast<pid_t>(stopped->processId()), SIGSTOP);
        // The system still takes the connection and its line for the stopped copy.
        const auto later = home.Start();
        QVERIFY(later->waitForFinished(StartMilliseconds));
        QCOMPARE(later->exitCode(), 1);
        QVERIFY(later->readAllStandardError().contains("does not answer"));
        kill(static_cast<pid_t>(stopped->processId()), SIGCONT);
        End(*stopped);
        QCOMPARE(stopped->exitCode(), 0);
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

    void aSharedFolderPlantedInItsPlaceGivesWayToOneInTheUsersCache() {
        TProgramHome home;
        const QString own = home.WithoutRuntimeFolder();
        QVERIFY(QDir().mkdir(own));
        chmod(QFile::encodeName(own).constData(), 0777);
        const QString cache =
            home.Folder() + "/.cache/Quantora/runtime-" + QSysInfo::machineHostName();
        const auto program = home.Start();
        QTRY_VERIFY_WITH_TIMEOUT(Answers(cache + "/" + home.Key()), StartMilliseconds);
        QVERIFY(!QFile::exists(own + "/" + home.Key()));
        struct stat status {};
        QCOMPARE(lstat(QFile::encodeName(cache).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
        // Still one copy: a later start finds it there.
        const auto later = home.Start();
        QVERIFY(later->waitForFinished(StartMilliseconds));
        QCOMPARE(later->exitCode(), 0);
        End(*program);
        QVERIFY(!program->readAllStandardError().contains("no private folder"));
    }

    void eachDisplayGetsItsOwnCopyAndEveryNameOfOneDisplayTheSame() {
        qunsetenv("QUANTORA_INSTANCE_KEY");
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("DISPLAY", ":5");
        const QString first = TSingleInstance::DefaultKey();
        for (const char* same : {":5.0", "unix:5", "unix:5.1"}) {
            qputenv("DISPLAY", same);
            QCOMPARE(TSingleInstance::DefaultKey(), first);
        }
        qputenv("XDG_SESSION_ID", "another-login");
        QCOMPARE(TSingleInstance::DefaultKey(), first);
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
