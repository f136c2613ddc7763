// SPDX-License-Identifier: GPL-3.0-or-later
// The application of the window: every event goes through notify, so an exception that escapes a
// slot or an event handler ends there, reported in an error box, instead of ending the program
// before the settings are saved. It is the last resort: Qt's widget module is built without
// exceptions, and what it holds on the way (while it delivers a key, say) is not given back when
// a throw passes through. Errors the window expects are caught where they arise.
#pragma once

#include <QApplication>

namespace quantora {

class TGuardedApplication : public QApplication {
    Q_OBJECT

  public:
    TGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace quantora
