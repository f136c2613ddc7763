#include "settings/RegularFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace quantora {

#ifndef _WIN32

namespace {

// Closes the descriptor when it goes out of scope.
struct TDescriptor {
    int Value;
    ~TDescriptor() {
        if (Value >= 0) {
            close(Value);
        }
    }
};

}  // namespace

TFileRead ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const TDescriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.Value < 0) {
        return errno == ENOENT ? TFileRead::Missing : TFileRead::Failed;
    }
    struct stat status {};
    if (fstat(file.Value, &status) != 0 || !S_ISREG(status.st_mode)) {
        return TFileRead::Failed;
    }
    bytes.reserve(std::min(limit, static_cast<std::size_t>(status.st_size)));
    std::vector<char> chunk(64u << 10);
    while (bytes.size() < limit) {
        const ssize_t count =
            read(file.Value, chunk.data(), std::min(chunk.size(), limit - bytes.size()));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return TFileRead::Failed;
        }
        if (count == 0) {
            break;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return TFileRead::Read;
}

#else

TFileRead ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        return error && error != std::errc::no_such_file_or_directory ? TFileRead::Failed
                                                                      : TFileRead::Missing;
    }
    if (!std::filesystem::is_regular_file(status)) {
        return TFileRead::Failed;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chunk(64u << 10);
    while (in && bytes.size() < limit) {
        in.read(chunk.data(),
                static_cast<std::streamsize>(std::min(chunk.size(), limit - bytes.size())));
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    return in.bad() || !in.is_open() ? TFileRead::Failed : TFileRead::Read;
}

#endif

}  // namespace quantora
