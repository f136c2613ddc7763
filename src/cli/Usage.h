// SPDX-License-Identifier: GPL-3.0-or-later
// The usage text of quantora-cli --help, with the commands and options of their tables.
#pragma once

#include <string>

namespace quantora::cli {

[[nodiscard]] std::string UsageText();

}  // namespace quantora::cli
