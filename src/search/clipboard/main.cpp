// SPDX-License-Identifier: GPL-3.0-or-later
// quantora-clipboard TEXT: puts TEXT on the clipboard for the search service, which has no
// window. On X11 the clipboard's owner hands the text to whoever pastes, so this process stays
// until something else is copied. Under Wayland it runs on XWayland where there is one: the
// compositor passes X11's clipboard on to Wayland programs, while a Wayland client without the
// keyboard focus may not set it.
#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quantora-clipboard TEXT\n");
        return 2;
    }
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    const QGuiApplication application(argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard()) {
            QCoreApplication::quit();
        }
    });
    clipboard->setText(QString::fromUtf8(argv[1]), QClipboard::Clipboard);
    return QGuiApplication::exec();
}
