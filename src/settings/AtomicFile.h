// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file so that an interrupted or failed write never destroys the old one.
#pragma once

#include <string>
#include <string_view>

namespace quantora {

// Writes `bytes` to a new temporary file beside `path` (a name nobody can guess, created with the
// old file's permissions before anything is written into it), flushes it to the disk and renames
// it over `path`. A link at `path` stays a link: the file it points to is written, and created
// when it does not exist yet. A file with other hard links is written in place, so that every
// name of it sees the new contents: the disk's room for them is reserved first, and the file is
// never shortened before they are all in. False on any failure; `path` is then left as it was
// (except for a failure in the middle of a write in place) and the temporary file is removed.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Removes the temporary files a save of `path` left when it was killed in the middle: files of
// this user named as WriteFileAtomically names them, untouched for longer than any save takes.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace quantora
