// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/SettingsPath.h"

#include <QCoreApplication>

#include "settings/SettingsFile.h"
#include "ui/app/DesktopPlatform.h"
#include "ui/window/Main.h"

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
    const bool minimized =
        QCoreApplication::arguments().contains("-iconic") || desktop::SystemAskedForMinimized();
    if (minimized) {
        window.showMinimized();
    }
}

}  // namespace quantora
