// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace quantora::test {

TTempSettings::TTempSettings() {
    hadPrevious_ = qEnvironmentVariableIsSet("QUANTORA_SETTINGS_FILE");
    previous_ = qgetenv("QUANTORA_SETTINGS_FILE");
    qputenv("QUANTORA_SETTINGS_FILE", File().toUtf8());
}

TTempSettings::~TTempSettings() {
    if (hadPrevious_) {
        qputenv("QUANTORA_SETTINGS_FILE", previous_);
    } else {
        qunsetenv("QUANTORA_SETTINGS_FILE");
    }
}

QString TTempSettings::File() const {
    return dir_.filePath("quantora.ini");
}

void TTempSettings::Write(const QByteArray& text) const {
    QFile file(File());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(text);
    }
}

QByteArray TTempSettings::Read() const {
    QFile file(File());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TModalWatchdog::TModalWatchdog() {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, [this] { Check(); });
    timer_.start();
}

TModalWatchdog::~TModalWatchdog() = default;

void TModalWatchdog::Expect(const QString& objectName, THandler handler) {
    expected_[objectName] = std::move(handler);
}

void TModalWatchdog::Check() {
    QWidget* modal = QApplication::activeModalWidget();
    // A handler that runs an event loop of its own must not see its dialog again as a stranger,
    // while a dialog it opens in turn is checked like any other.
    if (modal == nullptr || inHand_.contains(modal)) {
        return;
    }
    const auto found = expected_.find(modal->objectName());
    if (found != expected_.end()) {
        // The handler runs outside this timer's slot: a timer does not fire again while its slot
        // runs, and the handler's own dialogs must still be watched.
        QPointer<QWidget> dialog = modal;
        inHand_.append(dialog);
        ++handled_;
        QTimer::singleShot(0, this, [this, dialog, handler = std::move(found->second)] {
            if (dialog != nullptr) {
                handler(dialog);
            }
            inHand_.removeAll(dialog);
            inHand_.removeAll(nullptr);
        });
        expected_.erase(found);
        return;
    }
    const QString name = modal->objectName().isEmpty()
                             ? QString::fromLatin1(modal->metaObject()->className())
                             : modal->objectName();
    unexpected_.append(name);
    QTest::qFail(qPrintable("unexpected modal dialog: " + name), __FILE__, __LINE__);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

TMessageBoxAnswerer::TMessageBoxAnswerer(bool answer) : state_(std::make_shared<TState>()) {
    state_->Answer = answer;
    SetMessageBoxHandler([state = state_](TMessageKind kind, const QString& text) {
        state->Shown.append({kind, text});
        return state->Answer;
    });
}

TMessageBoxAnswerer::~TMessageBoxAnswerer() {
    SetMessageBoxHandler({});
}

QStringList TMessageBoxAnswerer::Texts() const {
    QStringList texts;
    for (const auto& [kind, text] : state_->Shown) {
        texts.append(text);
    }
    return texts;
}

QString TMessageBoxAnswerer::Last() const {
    return state_->Shown.isEmpty() ? QString() : state_->Shown.back().second;
}

}  // namespace quantora::test
