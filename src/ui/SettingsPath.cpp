#include "ui/SettingsPath.h"

#include <QCoreApplication>

#include "settings/SettingsFile.h"
#include "ui/Main.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace quantora {

TSettingsFiles SettingsFiles() {
    if (qEnvironmentVariableIsSet("QUANTORA_SETTINGS_FILE")) {
        const QString file = qEnvironmentVariable("QUANTORA_SETTINGS_FILE");
        return {file, file};
    }
    const TSettingsLocation location = SettingsFileLocation(
        QCoreApplication::applicationFilePath().toStdString(), TSettingsEnvironment::Current());
    return {QString::fromStdString(location.ReadPath), QString::fromStdString(location.WritePath)};
}

void HonourStartupShowState(Tfrm_Main& window) {
    bool minimized = QCoreApplication::arguments().contains("-iconic");
#ifdef Q_OS_WIN
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    if ((info.dwFlags & STARTF_USESHOWWINDOW) != 0) {
        minimized = minimized || info.wShowWindow == SW_SHOWMINIMIZED ||
                    info.wShowWindow == SW_MINIMIZE || info.wShowWindow == SW_SHOWMINNOACTIVE;
    }
#endif
    if (minimized) {
        window.showMinimized();
    }
}

}  // namespace quantora
