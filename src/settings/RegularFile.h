// Reading the settings file without ever blocking on something that only looks like a file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quantora {

enum class TFileRead { Read, Missing, Failed };

// Reads the first `limit` bytes of the file at `path` into `bytes` (a link is followed). Missing
// when nothing is there (also a link to nothing); Failed when it cannot be read or is no regular
// file: a FIFO, a device or a folder is refused without waiting on it.
TFileRead ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes);

}  // namespace quantora
