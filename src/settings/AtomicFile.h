// Replacing a file so that an interrupted or failed write never destroys the old one.
#pragma once

#include <string>
#include <string_view>

namespace quantora {

// Writes `bytes` to "<path>.tmp", flushes it to the disk and renames it
// over `path`. The old file keeps its permissions. False on any failure; `path` is then left as
// it was and the temporary file is removed.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace quantora
