// What the window program answers on the terminal before it opens a window: --help and
// --version, for a packager or a user who asks, with no display needed.
#pragma once

#include <optional>
#include <ostream>

namespace quantora {

// The exit status when the arguments asked for an answer (written to `out`), otherwise nothing
// and the window opens. Other arguments are Qt's (-platform, -display) and pass on.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out);

}  // namespace quantora
