// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/DesktopPlatform.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace quantora::desktop {
namespace {

#if QT_CONFIG(xcb)
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);  // xcb hands out its replies from malloc
    return atom;
}

// A value of a startup notification message, quoted when it holds a blank, a quote or a
// backslash.
QByteArray StartupValue(const QByteArray& value) {
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\')) {
        return value;
    }
    QByteArray quoted = value;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}
#endif

}  // namespace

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

QByteArray StartupNotice() {
    return qgetenv("DESKTOP_STARTUP_ID");
}

void EndStartupFeedback(const QByteArray& notice) {
#if QT_CONFIG(xcb)
    // The X11 startup notification protocol: a "remove" message for the notice's ID, sent to
    // the root window in pieces of 20 bytes from a window of the sender's own.
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    if (notice.isEmpty() || x11 == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr) {
        return;
    }
    const xcb_window_t sender = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, screen->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t first = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t next = Atom(connection, "_NET_STARTUP_INFO");
    QByteArray message = "remove: ID=" + StartupValue(notice);
    message.append('\0');
    constexpr qsizetype Piece = 20;
    for (qsizetype at = 0; at < message.size(); at += Piece) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = at == 0 ? first : next;
        const QByteArray piece = message.mid(at, Piece);
        std::memcpy(event.data.data8, piece.constData(), static_cast<std::size_t>(piece.size()));
        xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
    xcb_destroy_window(connection, sender);
    xcb_flush(connection);
#else
    Q_UNUSED(notice)
#endif
}

}  // namespace quantora::desktop
