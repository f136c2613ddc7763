// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where core strings (UTF-8 std::string) and Qt strings meet.
#pragma once

#include <QString>
#include <string>

namespace quantora {

[[nodiscard]] inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}
// A name shown as a button, tab or menu caption: "&" stays a character, not an accelerator mark.
[[nodiscard]] inline QString ToCaption(const std::string& text) {
    return QString::fromStdString(text).replace('&', "&&");
}
[[nodiscard]] inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}

}  // namespace quantora
