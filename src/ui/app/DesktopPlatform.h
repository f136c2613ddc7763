// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between the desktops the window runs on, behind one set of calls, so the rest of
// the window has no system branches; Qt's portable calls cover everything else.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace quantora::desktop {

// The calculators looked for, in order, when none is configured.
QStringList KnownCalculators();

// Whether the system asked for the program to start minimized in a way Qt does not pass on (the
// show command a Windows process is started with); "-iconic" is read by the caller.
[[nodiscard]] bool SystemAskedForMinimized();

// Whether program files carry an extension the file dialog can filter on (".exe").
[[nodiscard]] bool ProgramsHaveExtension();

// Whether file names ignore case, so a path may be stored in lower case and name the same file.
[[nodiscard]] bool FileNamesIgnoreCase();

// The startup notice the desktop gave this start ($DESKTOP_STARTUP_ID on X11), to be read before
// the application object is made, which takes it from the environment.
QByteArray StartupNotice();

// Tells the desktop that the start with that notice is over, so its launcher stops showing the
// program as starting: what a start that only woke the running copy does, since it shows no
// window of its own. Nothing without a notice or on a desktop that has none.
void EndStartupFeedback(const QByteArray& notice);

}  // namespace quantora::desktop
