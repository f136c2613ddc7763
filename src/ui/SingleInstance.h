// One running copy per user: the first copy listens on a local socket; a later start asks it to
// come to the front and ends before it creates a window or a settings object.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace quantora {

class TSingleInstance : public QObject {
    Q_OBJECT

  public:
    // `key` names the socket; the default is per user.
    explicit TSingleInstance(QString key = DefaultKey());
    ~TSingleInstance() override;

    static QString DefaultKey();

    // True when another copy answered; it has been asked to come to the front.
    bool SignalRunningCopy();
    // Starts listening; `wake` runs whenever a later copy starts. False when listening failed
    // (the program then runs without the guard).
    bool Listen(std::function<void()> wake);

  private:
    QString key_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> wake_;
};

}  // namespace quantora
