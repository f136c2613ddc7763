// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#include "system/Platform.h"

namespace quantora {
namespace fs = std::filesystem;
namespace {

// Writes all of `bytes` where the open file stands.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const long written = platform::WriteSome(file, bytes.data(), bytes.size());
        if (written < 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes all of `bytes` and pushes them through the system's caches to the disk; closes the file.
bool WriteAndClose(int file, std::string_view bytes) {
    const bool ok = WriteAll(file, bytes) && platform::SyncFile(file);
    return platform::CloseFile(file) && ok;
}

// The file a chain of links at `path` ends in, whether or not it exists yet. A loop of links, or
// a link that cannot be read, gives `path` itself (writing there then fails or replaces it).
fs::path LinkTarget(const fs::path& path) {
    constexpr int MaxLinks = 40;
    fs::path target = path;
    for (int hop = 0; hop < MaxLinks; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) {
            return target;
        }
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            return path;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return path;
}

constexpr int TemporarySuffixLetters = 12;
constexpr std::string_view TemporaryEnd = ".tmp";
constexpr std::string_view TemporaryLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

// Whether `name` is "<target name>.<random letters>.tmp", as CreateTemporary names its files.
bool IsTemporaryName(std::string_view name, std::string_view target) {
    const std::size_t size = target.size() + 1 + TemporarySuffixLetters + TemporaryEnd.size();
    if (name.size() != size || !name.starts_with(target) || !name.ends_with(TemporaryEnd) ||
        name[target.size()] != '.') {
        return false;
    }
    const std::string_view letters = name.substr(target.size() + 1, TemporarySuffixLetters);
    return letters.find_first_not_of(TemporaryLetters) == std::string_view::npos;
}

// Rewrites a file that has other hard links in place, so every name of it sees the new bytes.
// The room for them is reserved first, and the file is cut to their length only once they are
// all written: a full disk leaves the old file as it was, and an interrupted write never leaves
// a file shorter than both.
bool WriteInPlace(const fs::path& target, std::string_view bytes) {
    const int file = platform::OpenFileInPlace(target);
    if (file < 0) {
        return false;
    }
    if (!platform::ReserveFileSpace(file, bytes.size())) {
        // The write has failed already; the file is left as it was either way.
        static_cast<void>(platform::CloseFile(file));
        return false;
    }
    const bool ok = WriteAll(file, bytes) && platform::SetFileSize(file, bytes.size()) &&
                    platform::SyncFile(file);
    return platform::CloseFile(file) && ok;
}

// Creates a new file "<target>.<random>.tmp" that did not exist before, so nothing planted in the
// folder can be opened instead; -1 when none can be made.
int CreateTemporary(const fs::path& target, int mode, fs::path& temporary) {
    constexpr int Attempts = 100;
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, TemporaryLetters.size() - 1);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::string suffix = ".";
        for (int i = 0; i < TemporarySuffixLetters; ++i) {
            suffix += TemporaryLetters[letter(random)];
        }
        temporary = target;
        temporary += suffix;
        temporary += TemporaryEnd;
        const int file = platform::OpenNewFile(temporary, mode);
        if (file >= 0 || errno != EEXIST) {
            return file;
        }
    }
    return -1;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const fs::path target = LinkTarget(fs::path(path));
    std::error_code error;
    if (target != fs::path(path)) {
        // A link the user made to a file not there yet, in a folder not there yet either (a
        // dotfile checkout): the folder is made as it is for the file itself.
        fs::create_directories(target.parent_path(), error);
    }
    const fs::file_status old = fs::status(target, error);
    const bool replacing = fs::is_regular_file(old);
    // A new file gets what the user's file creation mask allows; a replaced one keeps its
    // permissions, from the first byte on.
    const int mode = replacing ? static_cast<int>(old.permissions() & fs::perms::mask) : 0666;
    if (replacing && fs::hard_link_count(target, error) > 1 && !error) {
        // Renaming would split the links.
        return WriteInPlace(target, bytes);
    }
    fs::path temporary;
    const int file = CreateTemporary(target, mode, temporary);
    if (file < 0) {
        return false;
    }
    bool ok = (!replacing || platform::SetFileMode(file, mode)) && WriteAndClose(file, bytes);
    if (ok) {
        fs::rename(temporary, target, error);
        ok = !error;
    }
    if (!ok) {
        fs::remove(temporary, error);
        return false;
    }
    platform::SyncFolder(target.parent_path());
    return true;
}

void RemoveStaleTemporaries(const std::string& path) {
    // Far longer than a save takes, so another copy's save in progress is never touched.
    constexpr auto StaleAfter = std::chrono::hours(1);
    const fs::path target = LinkTarget(fs::path(path));
    const std::string targetName = target.filename().string();
    std::error_code error;
    fs::directory_iterator entries(target.parent_path().empty() ? "." : target.parent_path(),
                                   error);
    const auto now = fs::file_time_type::clock::now();
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::path& file = entries->path();
        std::error_code fileError;
        if (IsTemporaryName(file.filename().string(), targetName) &&
            entries->is_regular_file(fileError) && !entries->is_symlink(fileError) &&
            platform::IsOwnFile(file) && now - entries->last_write_time(fileError) > StaleAfter &&
            !fileError) {
            fs::remove(file, fileError);
        }
    }
}

}  // namespace quantora
