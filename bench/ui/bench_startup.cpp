// SPDX-License-Identifier: GPL-3.0-or-later
// Time from starting the real program to its first shown window: the program runs with
// QUANTORA_QUIT_AFTER_SHOW, so it ends as soon as its window is up (the figure includes the
// short shut-down, which writes the settings file into a temporary folder).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

namespace {

QString ProgramPath() {
    if (qEnvironmentVariableIsSet("QUANTORA_GUI")) {
        return qEnvironmentVariable("QUANTORA_GUI");
    }
    return QCoreApplication::applicationDirPath() + "/../src/ui/quantora";
}

QProcessEnvironment StartupEnvironment(const QTemporaryDir& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUANTORA_QUIT_AFTER_SHOW", "1");
    environment.insert("QUANTORA_SETTINGS_FILE", folder.filePath("startup.ini"));
    environment.insert("QUANTORA_INSTANCE_KEY", QUuid::createUuid().toString(QUuid::Id128));
    if (!environment.contains("QT_QPA_PLATFORM")) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    }
    return environment;
}

// Runs the program once; the wall-clock milliseconds from the start to its first shown window,
// or -1 when it did not end cleanly.
qint64 RunOnce(const QString& program, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    process.start(program, {});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return -1;
    }
    const QByteArray output = process.readAllStandardOutput();
    const qsizetype at = output.indexOf("shown ");
    if (at < 0) {
        return -1;
    }
    return output.mid(at + 6).trimmed().toLongLong() - started;
}

// Start to first shown window, measured by the program's own report.
void BM_StartToFirstWindow(benchmark::State& state) {
    const QString program = ProgramPath();
    if (!QFileInfo(program).isExecutable()) {
        state.SkipWithError("the quantora program was not found; set QUANTORA_GUI");
        return;
    }
    QTemporaryDir folder;
    const QProcessEnvironment environment = StartupEnvironment(folder);
    for (auto _ : state) {
        const qint64 shown = RunOnce(program, environment);
        if (shown < 0) {
            state.SkipWithError("the program did not end cleanly");
            return;
        }
        state.SetIterationTime(static_cast<double>(shown) / 1000.0);
    }
}

// The whole run: start, first window, shut-down with the settings written.
void BM_StartShowAndEnd(benchmark::State& state) {
    const QString program = ProgramPath();
    if (!QFileInfo(program).isExecutable()) {
        state.SkipWithError("the quantora program was not found; set QUANTORA_GUI");
        return;
    }
    QTemporaryDir folder;
    const QProcessEnvironment environment = StartupEnvironment(folder);
    for (auto _ : state) {
        if (RunOnce(program, environment) < 0) {
            state.SkipWithError("the program did not end cleanly");
            return;
        }
    }
}

BENCHMARK(BM_StartToFirstWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_StartShowAndEnd)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
