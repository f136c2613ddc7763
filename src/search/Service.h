// SPDX-License-Identifier: GPL-3.0-or-later
// The search service on the session bus: GNOME Shell's org.gnome.Shell.SearchProvider2 and
// KRunner's org.kde.krunner1, both answered from one search. The bus starts it when a desktop
// first asks; it ends after a while without questions, and the bus starts it again.
#pragma once

#include "search/Search.h"

namespace quantora::search {

inline constexpr char BusName[] = "org.quantora.Quantora.SearchProvider";
inline constexpr char ShellPath[] = "/org/quantora/Quantora/SearchProvider";
inline constexpr char RunnerPath[] = "/org/quantora/Quantora/Runner";

// Answers on the session bus until nothing has been asked for `idleSeconds`, or the bus ends.
// Returns the exit status: 1 when the bus or the name could not be had.
int RunService(TSearch& search, int idleSeconds);

}  // namespace quantora::search
