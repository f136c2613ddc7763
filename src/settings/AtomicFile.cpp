#include "settings/AtomicFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quantora {
namespace fs = std::filesystem;
namespace {

// Pushes the file's data through the system's caches to the disk.
bool SyncToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) {
        return false;
    }
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

// Makes the rename itself survive a power failure; a folder that cannot be synced is no error.
void SyncFolder([[maybe_unused]] const fs::path& folder) {
#ifndef _WIN32
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
#endif
}

// Creates the temporary file "<target>.tmp". A file left there by an interrupted save is
// removed first; anything else in the way (a folder) makes the save fail.
std::FILE* CreateTemporary(const fs::path& target, fs::path& temporary) {
    temporary = target;
    temporary += ".tmp";
    std::error_code error;
    const fs::file_status status = fs::symlink_status(temporary, error);
    if (fs::is_regular_file(status) || fs::is_symlink(status)) {
        fs::remove(temporary, error);
    }
    // "x": never open a file that is still there, or that someone else created meanwhile.
    return std::fopen(temporary.string().c_str(), "wbx");
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // A settings file that is a link (kept with the user's other configuration files, say)
    // stays a link: the file it points to is replaced.
    fs::path target(path);
    std::error_code linkError;
    if (fs::is_symlink(fs::symlink_status(target, linkError))) {
        const fs::path resolved = fs::weakly_canonical(target, linkError);
        if (!linkError) {
            target = resolved;
        }
    }
    fs::path temporary;
    std::FILE* file = CreateTemporary(target, temporary);
    if (file == nullptr) {
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = SyncToDisk(file) && ok;
    ok = std::fclose(file) == 0 && ok;
    std::error_code error;
    if (ok) {
        const fs::file_status old = fs::status(target, error);
        if (!error && fs::is_regular_file(old)) {
            fs::permissions(temporary, old.permissions(), error);
        }
        error.clear();
        fs::rename(temporary, target, error);
        ok = !error;
    }
    if (!ok) {
        fs::remove(temporary, error);
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

}  // namespace quantora
