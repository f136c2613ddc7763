// SPDX-License-Identifier: GPL-3.0-or-later
// The "Save Dump File As" dialog and writing the catalogue dump into the chosen file.
#pragma once

#include <QString>
#include <functional>
#include <iosfwd>
#include <string>

class QWidget;

namespace quantora {

using TDumpWriter = std::function<void(std::ostream& out)>;

// Asks for a file (the dialog carries the objectName "save_Dialog") and writes the dump into it.
// Cancelling writes nothing; an input/output error is shown in an error box. Returns the file
// written, or an empty text.
QString SaveDumpFile(QWidget* parent, const TDumpWriter& write);

// Writes the dump into `path`; the error text for the user, or an empty text on success.
QString WriteDumpFile(const QString& path, const TDumpWriter& write);

}  // namespace quantora
