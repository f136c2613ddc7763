// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a desktop or a terminal asks a program to end without closing its window: SIGTERM
// (log-out, `kill`), SIGHUP (the terminal was closed) and SIGINT (Ctrl+C). Each is turned into a
// call on the event loop, so the program ends through its normal shut-down and keeps what the
// session made. Further signals during the shut-down are absorbed, so the save completes; a
// shut-down that has not ended a few seconds after the first signal is ended by SIGALRM.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace quantora {

class TExitSignals : public QObject {
    Q_OBJECT

  public:
    // `end` runs on the event loop once for the first of these signals. Only one may exist.
    explicit TExitSignals(std::function<void()> end);
    ~TExitSignals() override;
    TExitSignals(const TExitSignals&) = delete;
    TExitSignals& operator=(const TExitSignals&) = delete;

  private:
    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
};

// Closes the windows as ending the program should: every window but a floating toolbar, since
// closing that one where it floats hides it for good.
void CloseWindowsToEnd();

}  // namespace quantora
