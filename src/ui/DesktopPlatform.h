// What differs between the desktops the window runs on, behind one set of calls, so the rest of
// the window has no system branches; Qt's portable calls cover everything else.
#pragma once

#include <QStringList>

namespace quantora::desktop {

// The calculators looked for, in order, when none is configured.
QStringList KnownCalculators();

// Whether the system asked for the program to start minimized in a way Qt does not pass on (the
// show command a Windows process is started with); "-iconic" is read by the caller.
bool SystemAskedForMinimized();

// Whether program files carry an extension the file dialog can filter on (".exe").
bool ProgramsHaveExtension();

// Whether file names ignore case, so a path may be stored in lower case and name the same file.
bool FileNamesIgnoreCase();

}  // namespace quantora::desktop
