#include "ui/DesktopPlatform.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace quantora::desktop {

QStringList KnownCalculators() {
#ifdef Q_OS_WIN
    return {"calc.exe"};
#elif defined(Q_OS_MACOS)
    return {"/System/Applications/Calculator.app/Contents/MacOS/Calculator"};
#else
    return {"gnome-calculator", "kcalc", "qalculate-qt", "qalculate-gtk", "galculator", "xcalc"};
#endif
}

bool SystemAskedForMinimized() {
#ifdef Q_OS_WIN
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    return (info.dwFlags & STARTF_USESHOWWINDOW) != 0 &&
           (info.wShowWindow == SW_SHOWMINIMIZED || info.wShowWindow == SW_MINIMIZE ||
            info.wShowWindow == SW_SHOWMINNOACTIVE);
#else
    return false;
#endif
}

bool ProgramsHaveExtension() {
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

bool FileNamesIgnoreCase() {
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

}  // namespace quantora::desktop
