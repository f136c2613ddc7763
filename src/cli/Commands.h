// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of quantora-cli. Each takes its arguments (without the command name), as many as its
// row of the command table allows, and returns the exit status; UsageError leaves for a usage
// error.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/Session.h"

namespace quantora::cli {

using TArguments = std::vector<std::string>;

struct TStreams {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
};

// Converts INPUT from unit FROM to unit TO of the category and prints the result text.
[[nodiscard]] int ConvertAndPrint(TSession& session, int category, const std::string& from,
                                  const std::string& to, const std::string& input,
                                  TStreams streams);

[[nodiscard]] int RunCategories(TSession& session, const TArguments& arguments, TStreams streams);
[[nodiscard]] int RunUnits(TSession& session, const TArguments& arguments, TStreams streams);
[[nodiscard]] int RunConvert(TSession& session, const TArguments& arguments, TStreams streams);
[[nodiscard]] int RunTable(TSession& session, const TArguments& arguments, TStreams streams);
[[nodiscard]] int RunBatch(TSession& session, const TArguments& arguments, TStreams streams);
// Prints what the unit is and where its value comes from.
[[nodiscard]] int RunInfo(TSession& session, const TArguments& arguments, TStreams streams);
[[nodiscard]] int RunEval(TSession& session, const TArguments& arguments, TStreams streams);
[[nodiscard]] int RunDump(TSession& session, const TArguments& arguments, TStreams streams);

}  // namespace quantora::cli
