#include "ui/Calculator.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace quantora {

QStringList KnownCalculators() {
#ifdef Q_OS_WIN
    return {"calc.exe"};
#elif defined(Q_OS_MACOS)
    return {"/System/Applications/Calculator.app/Contents/MacOS/Calculator"};
#else
    return {"gnome-calculator", "kcalc", "qalculate-qt", "qalculate-gtk", "galculator", "xcalc"};
#endif
}

QString CalculatorProgram(const QString& configured) {
    if (!configured.isEmpty()) {
        return configured;
    }
    for (const QString& name : KnownCalculators()) {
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
