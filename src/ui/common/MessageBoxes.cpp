// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/MessageBoxes.h"

#include <QMessageBox>

namespace quantora {
namespace {

// A function-local static, built on first use. It starts empty, and an empty handler means the
// real message boxes are shown.
TMessageBoxHandler& Handler() {
    static TMessageBoxHandler handler;
    return handler;
}

}  // namespace

void SetMessageBoxHandler(TMessageBoxHandler handler) {
    Handler() = std::move(handler);
}

void ShowInformation(QWidget* parent, const QString& text) {
    // An installed handler replaces the box completely. It never sees `parent`, and its return
    // value is dropped for information and error boxes.
    if (Handler()) {
        Handler()(TMessageKind::Information, text);
        return;
    }
    QMessageBox::information(parent, "Quantora", text);
}

void ShowError(QWidget* parent, const QString& text) {
    if (Handler()) {
        Handler()(TMessageKind::Error, text);
        return;
    }
    QMessageBox::critical(parent, "Quantora", text);
}

bool AskYesNo(QWidget* parent, const QString& text) {
    if (Handler()) {
        return Handler()(TMessageKind::Question, text);
    }
    return QMessageBox::question(parent, "Quantora", text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace quantora
