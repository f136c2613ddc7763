// SPDX-License-Identifier: GPL-3.0-or-later
// What activating a result does on the desktop, for a service that has no window of its own.
#pragma once

#include <string>

#include "registry/NamedConversion.h"

namespace quantora::search {

// The window's settings file: QUANTORA_SETTINGS_FILE when set, otherwise where the window looks
// for it (beside the window for a portable copy, else in the user's configuration folder).
std::string WindowSettingsPath();

// Puts `text` on the clipboard through the clipboard helper beside this program, which keeps it
// there until something else is copied (a window-less process cannot own a clipboard itself).
// False when the helper could not be started.
bool CopyToClipboard(const std::string& text);

// Opens the window on the conversion: a running window shows it through its single-copy wake,
// otherwise the window starts on it. False when the window could not be started.
bool OpenWindow(const TNamedConversion& conversion);

}  // namespace quantora::search
