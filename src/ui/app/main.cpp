// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "system/Platform.h"
#include "ui/app/DesktopPlatform.h"
#include "ui/app/ExitSignals.h"
#include "ui/app/GuardedApplication.h"
#include "ui/app/QuitAfterShow.h"
#include "ui/app/SettingsPath.h"
#include "ui/app/SingleInstance.h"
#include "ui/app/TerminalOptions.h"
#include "ui/app/Translations.h"
#include "ui/window/Main.h"

int main(int argc, char** argv) {
    // Answered before the application opens the display, so they work where there is none.
    if (const auto answer =
            quantora::TerminalAnswer(std::vector<std::string>(argv + 1, argv + argc))) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    // Qt takes the desktop's startup notice from the environment as the application starts.
    const QByteArray startupNotice = quantora::desktop::StartupNotice();
    // A save past the user's file size limit fails and keeps the old file, as on a full disk.
    quantora::platform::FailWritesPastTheSizeLimit();
    quantora::TGuardedApplication application(argc, argv);
    // The name alone, no display name: with one, Qt would add " — Quantora" to every dialog's
    // title on the desktop ("Preferences — Quantora").
    QApplication::setApplicationName("Quantora");
    QGuiApplication::setDesktopFileName("org.quantora.Quantora");
    const quantora::TTranslations translations{QLocale()};

    // A signal to end closes the window as the user would, so the settings are saved once.
    bool ending = false;
    const quantora::TExitSignals exitSignals([&ending] {
        ending = true;
        quantora::CloseWindowsToEnd();
        QCoreApplication::quit();
    });

    quantora::TSingleInstance instance(quantora::TSingleInstance::PrivateFolder(),
                                       quantora::TSingleInstance::DefaultKey());
    // The desktop's search opens the window on a conversion; a running copy gets it with its
    // wake.
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype conversionAt = arguments.indexOf("--conversion");
    const QByteArray conversion = conversionAt >= 0 && conversionAt + 1 < arguments.size()
                                      ? arguments[conversionAt + 1].toUtf8()
                                      : QByteArray();
    switch (instance.Claim(quantora::WakeMessageFor(conversion))) {
        case quantora::TSingleInstance::TClaim::Woken:
            // The running copy comes to the front; this one ends before it has a window or
            // settings, and tells the launcher that its start is over.
            quantora::desktop::EndStartupFeedback(startupNotice);
            return 0;
        case quantora::TSingleInstance::TClaim::NoAnswer:
            std::fprintf(stderr, "Quantora is already running, but it does not answer.\n");
            return 1;
        case quantora::TSingleInstance::TClaim::Unguarded:
            std::fprintf(stderr,
                         "Quantora runs without its check for a running copy: it has no "
                         "private folder for its socket, or cannot listen there.\n");
            break;
        case quantora::TSingleInstance::TClaim::First:
            break;
    }

    quantora::Tfrm_Main window(quantora::SettingsFiles());
    window.OpenOnConversion(conversion.toStdString());
    instance.OnWake([&window](const QByteArray& carried) {
        window.OpenOnConversion(carried.toStdString());
        window.BringToFront();
    });
    quantora::HonourStartupShowState(window);
    quantora::QuitAfterShowWhenAsked(application);
    // A signal that came while a message of the start-up was shown has closed the window
    // before the application's own loop ran; the window saves as it goes.
    return ending ? 0 : QApplication::exec();
}
