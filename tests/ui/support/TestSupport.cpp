#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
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
    // A handler that runs an event loop of its own must not see its dialog again as a stranger.
    if (modal == nullptr || busy_) {
        return;
    }
    const auto found = expected_.find(modal->objectName());
    if (found != expected_.end()) {
        THandler handler = std::move(found->second);
        expected_.erase(found);
        ++handled_;
        busy_ = true;
        handler(modal);
        busy_ = false;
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

TMessageBoxAnswerer::TMessageBoxAnswerer(bool answer)
    : shown_(std::make_shared<QList<QPair<TMessageKind, QString>>>()) {
    SetMessageBoxHandler([shown = shown_, answer](TMessageKind kind, const QString& text) {
        shown->append({kind, text});
        return answer;
    });
}

TMessageBoxAnswerer::~TMessageBoxAnswerer() {
    SetMessageBoxHandler({});
}

QStringList TMessageBoxAnswerer::Texts() const {
    QStringList texts;
    for (const auto& [kind, text] : *shown_) {
        texts.append(text);
    }
    return texts;
}

}  // namespace quantora::test
