#include <QApplication>
#include <QDateTime>
#include <cstdio>

#include "ui/Main.h"
#include "ui/SettingsPath.h"
#include "ui/SingleInstance.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Quantora");
    QApplication::setApplicationDisplayName("Quantora");
    QGuiApplication::setDesktopFileName("org.quantora.Quantora");

    const QString instanceKey = qEnvironmentVariableIsSet("QUANTORA_INSTANCE_KEY")
                                    ? qEnvironmentVariable("QUANTORA_INSTANCE_KEY")
                                    : quantora::TSingleInstance::DefaultKey();
    quantora::TSingleInstance instance(instanceKey);
    if (instance.SignalRunningCopy()) {
        // The running copy comes to the front; this one ends before it has a window or settings.
        return 0;
    }

    quantora::Tfrm_Main window(quantora::SettingsFiles());
    instance.Listen([&window] { window.BringToFront(); });
    quantora::HonourStartupShowState(window);
    if (qEnvironmentVariableIsSet("QUANTORA_QUIT_AFTER_SHOW")) {
        // For the start-up measurement: tell when the first window is on the screen (wall clock,
        // milliseconds since the epoch) and end.
        QMetaObject::invokeMethod(
            &application,
            [] {
                std::printf("shown %lld\n",
                            static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
    return QApplication::exec();
}
