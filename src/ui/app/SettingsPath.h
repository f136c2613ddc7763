// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's settings file is, and the start-up show state the desktop asked for.
#pragma once

#include <QString>

namespace quantora {

class Tfrm_Main;

// The settings file read at start and the one written at exit (they differ only when the
// program's own file does not exist yet and the standard file is read instead).
struct TSettingsFiles {
    QString Read;
    QString Write;
};

// Both QUANTORA_SETTINGS_FILE when set (tests, portable use); otherwise the settings file
// location beside the program or in the user's configuration folder.
TSettingsFiles SettingsFiles();

// Minimizes the window when the desktop started the program minimized ("-iconic" on X11, the
// show command of the process on Windows).
void HonourStartupShowState(Tfrm_Main& window);

}  // namespace quantora
