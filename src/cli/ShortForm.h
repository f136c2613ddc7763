// The short form of a conversion, as people type it: "60 mph km/h", "60 mph to km/h".
#pragma once

#include "cli/Commands.h"
#include "registry/ShortForm.h"

namespace quantora::cli {

// The same as `convert FROM TO INPUT`.
int RunShortForm(TSession& session, const TArguments& positional, TStreams streams);

}  // namespace quantora::cli
