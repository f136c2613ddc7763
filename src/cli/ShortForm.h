// SPDX-License-Identifier: GPL-3.0-or-later
// The short form of a conversion, as people type it: "60 mph km/h", "60 mph to km/h", and a
// compound quantity with only the target unit: "5'11\" cm", "5 ft 11 in to cm".
#pragma once

#include "cli/Commands.h"
#include "registry/ShortForm.h"

namespace quantora::cli {

// INPUT FROM TO, INPUT FROM to|in TO, or a compound quantity (in one argument or several) and
// TO or to|in TO.
[[nodiscard]] bool IsShortForm(const TSession& session, const TArguments& positional);

// The same as `convert FROM TO INPUT`; a compound quantity converts from its pair's largest unit.
[[nodiscard]] int RunShortForm(TSession& session, const TArguments& positional, TStreams streams);

}  // namespace quantora::cli
