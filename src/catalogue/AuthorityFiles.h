// SPDX-License-Identifier: GPL-3.0-or-later
// The files of the table of authorities as the build compiled them in, in name order.
#pragma once

#include <vector>

#include "catalogue/Authorities.h"

namespace quantora {

std::vector<TAuthorityFile> AuthorityFiles();

}  // namespace quantora
