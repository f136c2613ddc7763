// SPDX-License-Identifier: GPL-3.0-or-later
// A socket file as a copy that crashed leaves it: bound once, nothing listens on it any more.
#pragma once

#include <QString>

namespace quantora::test {

// Leaves such a file at `path`; false when it cannot.
bool LeaveDeadSocket(const QString& path);

}  // namespace quantora::test
