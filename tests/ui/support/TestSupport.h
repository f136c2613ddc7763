// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the window tests: a temporary settings file, a watchdog for modal dialogs and
// an answerer for the program's message boxes.
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "ui/app/SettingsPath.h"
#include "ui/common/MessageBoxes.h"

class QWidget;

namespace quantora::test {

// A settings file in a fresh temporary folder; QUANTORA_SETTINGS_FILE points at it while the
// object lives, so nothing in a test reads or writes the user's own settings.
class TTempSettings {
  public:
    TTempSettings();
    ~TTempSettings();
    TTempSettings(const TTempSettings&) = delete;
    TTempSettings& operator=(const TTempSettings&) = delete;

    QString File() const;
    TSettingsFiles Files() const { return {File(), File()}; }
    QString Folder() const { return dir_.path(); }
    // Writes `text` as the settings file.
    void Write(const QByteArray& text) const;
    QByteArray Read() const;

  private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

// Watches for modal dialogs. A dialog whose objectName has an expected handler is given to it;
// any other one fails the running test and is closed, so a test never hangs on a dialog.
class TModalWatchdog : public QObject {
    Q_OBJECT

  public:
    TModalWatchdog();
    ~TModalWatchdog() override;

    using THandler = std::function<void(QWidget* dialog)>;
    // The next dialog named `objectName` goes to `handler` (once).
    void Expect(const QString& objectName, THandler handler);
    int Handled() const { return handled_; }
    QStringList Unexpected() const { return unexpected_; }

  private:
    void Check();

    QTimer timer_;
    std::map<QString, THandler> expected_;
    int handled_ = 0;
    // The dialogs whose handlers are running; a handler may open further dialogs of its own.
    QList<QPointer<QWidget>> inHand_;
    QStringList unexpected_;
};

// Answers the program's message boxes while it lives and records them.
class TMessageBoxAnswerer {
  public:
    // `answer` is given to every Yes/No question.
    explicit TMessageBoxAnswerer(bool answer = false);
    ~TMessageBoxAnswerer();

    const QList<QPair<TMessageKind, QString>>& Shown() const { return state_->Shown; }
    QStringList Texts() const;
    // The text of the last box shown, or an empty text.
    QString Last() const;
    // The answer given to the questions from now on.
    void SetAnswer(bool answer) { state_->Answer = answer; }

  private:
    struct TState {
        QList<QPair<TMessageKind, QString>> Shown;
        bool Answer = false;
    };
    std::shared_ptr<TState> state_;
};

}  // namespace quantora::test
