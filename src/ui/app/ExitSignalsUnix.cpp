// SPDX-License-Identifier: GPL-3.0-or-later
// The ending signals where the system has them: the handler writes a byte to a socket pair that
// the event loop watches.
#include "ui/app/ExitSignals.h"

#include <QSocketNotifier>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace quantora {
namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// How long the shut-down may take after the first signal before the program ends regardless.
constexpr unsigned ShutDownSeconds = 5;

// The handler may only write a byte to a descriptor; the event loop reads it.
int wakeUp[2] = {-1, -1};
volatile sig_atomic_t ending = 0;

void OnSignal(int signal) {
    // Closing a terminal sends SIGHUP twice (the kernel, then the shell): the later ones are
    // absorbed so the save they interrupt completes; the alarm still ends a stuck shut-down.
    if (ending != 0) {
        return;
    }
    ending = 1;
    alarm(ShutDownSeconds);
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(wakeUp[0], &byte, 1);
}

}  // namespace

TExitSignals::TExitSignals(std::function<void()> end) : end_(std::move(end)) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeUp) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(wakeUp[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(wakeUp[1], &byte, 1);
        notifier_->setEnabled(false);
        if (end_) {
            end_();
        }
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : EndingSignals) {
        sigaction(signal, &action, nullptr);
    }
}

TExitSignals::~TExitSignals() {
    for (const int signal : EndingSignals) {
        std::signal(signal, SIG_DFL);
    }
    delete notifier_;
    for (int& descriptor : wakeUp) {
        if (descriptor >= 0) {
            close(descriptor);
            descriptor = -1;
        }
    }
}

}  // namespace quantora
