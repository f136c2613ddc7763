// Time from starting the real program to its first shown window: the program runs with
// QUANTORA_QUIT_AFTER_SHOW, so it ends as soon as its window is up (the figure includes the
// short shut-down, which writes the settings file into a temporary folder).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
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

void BM_StartToFirstWindow(benchmark::State& state) {
    const QString program = ProgramPath();
    if (!QFileInfo(program).isExecutable()) {
        state.SkipWithError("the quantora program was not found; set QUANTORA_GUI");
        return;
    }
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUANTORA_QUIT_AFTER_SHOW", "1");
    environment.insert("QUANTORA_SETTINGS_FILE", folder.filePath("startup.ini"));
    environment.insert("QUANTORA_INSTANCE_KEY", QUuid::createUuid().toString(QUuid::Id128));
    if (!environment.contains("QT_QPA_PLATFORM")) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    }
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not end cleanly");
            return;
        }
    }
}

BENCHMARK(BM_StartToFirstWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
