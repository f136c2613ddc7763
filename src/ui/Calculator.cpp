#include "ui/Calculator.h"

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
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) {
            return found;
        }
    }
    return {};
}

bool StartCalculator(const QString& configured) {
    QString program = CalculatorProgram(configured);
    if (program.isEmpty()) {
        return false;
    }
    if (!program.contains('/') && !program.contains('\\')) {
        program = QStandardPaths::findExecutable(program);
        if (program.isEmpty()) {
            return false;
        }
    }
    return QProcess::startDetached(program, {});
}

}  // namespace quantora
