// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/Calculator.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "ui/app/DesktopPlatform.h"

namespace quantora {

QString CalculatorProgram(const QString& configured) {
    if (!configured.isEmpty()) {
        return configured;
    }
    for (const QString& name : desktop::KnownCalculators()) {
        QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) {
            return found;
        }
    }
    return {};
}

bool StartCalculator(const QString& configured) {
    QString program = CalculatorProgram(configured);
    QStringList arguments;
    // A setting that names a program file as it is (a path with blanks) is that program;
    // otherwise it is a command line, split as a shell would split it but never run by one.
    const QFileInfo file(program);
    if (!configured.isEmpty() && !(file.isFile() && file.isExecutable())) {
        arguments = QProcess::splitCommand(configured);
        program = arguments.isEmpty() ? QString() : arguments.takeFirst();
    }
    if (program.isEmpty()) {
        return false;
    }
    if (!program.contains('/') && !program.contains('\\')) {
        program = QStandardPaths::findExecutable(program);
        if (program.isEmpty()) {
            return false;
        }
    }
    return QProcess::startDetached(program, arguments);
}

}  // namespace quantora
