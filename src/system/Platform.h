// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between the systems the core runs on, behind one set of calls, so the rest of the
// core has no system branches. This layer is the lowest of the core and uses nothing of ours.
// PlatformPosix.cpp implements it for Linux and the other POSIX systems, PlatformWindows.cpp for
// Windows; the build compiles the one for its system.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quantora::platform {

// ---- The user's locale ----

// Texts of a locale converted to UTF-8 (which the caller checks); nothing where the locale has
// none, or none that converts.
struct TLocaleTexts {
    std::optional<std::string> DecimalChar;
    std::optional<std::string> ThousandsChar;
    std::array<std::optional<std::string>, 12> ShortMonthNames;
};

// The texts of the locale `name`, or of the user's locale as the environment names it when
// `name` is empty; the month names only `withMonths`. The process locale is left as it is.
[[nodiscard]] TLocaleTexts ReadLocaleTexts(const std::string& name, bool withMonths);

// `text` read as strtold reads it in the "C" locale, whatever the process locale.
[[nodiscard]] long double ClassicStringToLongDouble(const std::string& text);

// A decimal number read exactly as std::from_chars reads a long double where the library reads
// all 64 bits of it (MinGW's goes through a double, so Windows reads it with strtold).
[[nodiscard]] std::from_chars_result ReadLongDouble(const char* first, const char* last,
                                                    long double& value);

// ---- The command line ----

// The program's arguments after its name, in UTF-8 on every system. Windows hands `argv` over in
// the ANSI code page, which mangles "µ", "°" or "Δ", so there they come from the wide command
// line instead.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// ---- Libraries opened while running ----

// The collation library of ICU version `version` ("72"), opened, or nothing where it is not
// installed. It stays open for the rest of the process.
void* OpenIcuCollationLibrary(std::string_view version);

// The function `name` of an open library, or nothing where it has none.
void* FindLibraryFunction(void* library, const char* name);

// ---- Files ----

// The line end of the system's text files.
std::string_view LineEnd();

// Whether the per-user settings belong in the folder %APPDATA% names before any other.
[[nodiscard]] bool HasAppDataFolder();

enum class TFileRead { Read, Missing, Failed };

// Reads the first `limit` bytes of the file at `path` into `bytes` (a link is followed). Missing
// when nothing is there (also a link to nothing); Failed when it cannot be read or is no regular
// file: a FIFO, a device or a folder is refused without waiting on it.
[[nodiscard]] TFileRead ReadRegularFile(const std::string& path, std::size_t limit,
                                        std::string& bytes);

// A folder this user can write to and, where the system has owners, that only this user can.
[[nodiscard]] bool IsWritableFolder(const std::filesystem::path& folder);

// Nothing at `path`, or a file (or link) that belongs to this user.
[[nodiscard]] bool IsOwnFile(const std::filesystem::path& path);

// Descriptors for writing a file: a new one that must not exist yet (with the permission bits
// `mode` where the system has them), or an existing one opened in place with its contents kept
// (a link at `path` is not followed). -1 on failure, with errno set.
[[nodiscard]] int OpenNewFile(const std::filesystem::path& path, int mode);
[[nodiscard]] int OpenFileInPlace(const std::filesystem::path& path);
// Makes sure the disk holds room for the first `size` bytes of the open file without changing
// what it reads; false when it has not (the file then reads as before).
[[nodiscard]] bool ReserveFileSpace(int file, std::size_t size);
// Cuts or extends the open file to `size` bytes.
[[nodiscard]] bool SetFileSize(int file, std::size_t size);
// Gives the open file the permission bits `mode`; true where the system has none.
[[nodiscard]] bool SetFileMode(int file, int mode);
// Writes some of `data`: how many bytes, 0 when interrupted before any, -1 on failure.
[[nodiscard]] long WriteSome(int file, const char* data, std::size_t size);
// Pushes the file's bytes through the system's caches to the disk.
[[nodiscard]] bool SyncFile(int file);
[[nodiscard]] bool CloseFile(int file);
// Makes a rename in `folder` survive a power failure where the system allows it.
void SyncFolder(const std::filesystem::path& folder);
// Standard input and output carry their bytes as they are, so a text reads and prints the same
// on every system (Windows would otherwise add a CR before every LF, doubling the dump's CRs).
void UseBinaryStandardStreams();
// A write past the user's file size limit then fails as on a full disk instead of ending the
// program, so a save or an output that does not fit is reported like any failed write.
void FailWritesPastTheSizeLimit();

}  // namespace quantora::platform
