// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/DumpFile.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "ui/common/MessageBoxes.h"

namespace quantora {

QString WriteDumpFile(const QString& path, const TDumpWriter& write) {
    // errno is cleared first so a failure is not blamed on a value left by earlier calls; when the
    // stream fails without setting errno, EIO is reported.
    errno = 0;
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    // The writer runs only on a stream that opened, and the flush brings buffered write errors
    // into the stream state before it is checked below.
    if (out) {
        write(out);
        out.flush();
    }
    // This one check covers a failed open as well as a failed write or flush.
    if (!out) {
        const int error = errno != 0 ? errno : EIO;
        return QCoreApplication::translate("DumpFile", "Cannot write the file \"%1\": %2")
            .arg(path, QString::fromLocal8Bit(std::strerror(error)));
    }
    return {};
}

QString SaveDumpFile(QWidget* parent, const TDumpWriter& write) {
    QFileDialog dialog(parent, QCoreApplication::translate("DumpFile", "Save Dump File As"));
    dialog.setObjectName("save_Dialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("DumpFile", "Text Files (*.txt)"));
    dialog.setDefaultSuffix("txt");
    // When the environment variable QUANTORA_TESTING is set, Qt's own file dialog is used instead
    // of the platform's.
    dialog.setOption(QFileDialog::DontUseNativeDialog,
                     qEnvironmentVariableIsSet("QUANTORA_TESTING"));
    // Cancelling, or accepting with no file chosen, returns an empty text and writes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QString path = dialog.selectedFiles().front();
    const QString error = WriteDumpFile(path, write);
    if (!error.isEmpty()) {
        ShowError(parent, error);
        return {};
    }
    return path;
}

}  // namespace quantora
