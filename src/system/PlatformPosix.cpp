// SPDX-License-Identifier: GPL-3.0-or-later
#include <dlfcn.h>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "system/Platform.h"

namespace quantora::platform {
namespace fs = std::filesystem;
namespace {

bool IsUtf8Codeset(std::string_view codeset) {
    std::string folded;
    for (const char c : codeset) {
        if (c != '-' && c != '_') {
            folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    return folded == "utf8";
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80U) {
            return false;
        }
    }
    return true;
}

// A text of the locale in its own character set, as UTF-8; nothing when it cannot be converted.
std::optional<std::string> ToUtf8(const char* text, const char* codeset) {
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::string_view raw(text);
    if (IsAscii(raw) || (codeset != nullptr && IsUtf8Codeset(codeset))) {
        return std::string(raw);
    }
    if (codeset == nullptr) {
        return std::nullopt;
    }
    iconv_t converter = iconv_open("UTF-8", codeset);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string input(raw);
    std::string output(input.size() * 4 + 4, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    output.resize(output.size() - outLeft);
    return output;
}

// The locale the environment gives a category, as setlocale(category, "") would choose it.
std::string EnvironmentLocale(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

// The C locale and its variants ("C.UTF-8") have the defaults: no locale needs to be loaded.
bool IsCLocale(std::string_view name) {
    return name == "C" || name == "POSIX" || name.substr(0, 2) == "C.";
}

// A locale object of its own, so the process locale never changes. It loads the categories in
// `mask` and the character set of its texts, nothing else.
class TLocale {
  public:
    TLocale(const std::string& name, int mask)
        : locale_(IsCLocale(name) ? locale_t{}
                                  : newlocale(mask | LC_CTYPE_MASK, name.c_str(), locale_t{})) {}
    ~TLocale() {
        if (locale_ != locale_t{}) {
            freelocale(locale_);
        }
    }
    TLocale(const TLocale&) = delete;
    TLocale& operator=(const TLocale&) = delete;

    bool IsOpen() const { return locale_ != locale_t{}; }

    std::optional<std::string> Text(nl_item item) const {
        return ToUtf8(nl_langinfo_l(item, locale_), nl_langinfo_l(CODESET, locale_));
    }

  private:
    locale_t locale_;
};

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

TLocaleTexts ReadLocaleTexts(const std::string& name, bool withMonths) {
    TLocaleTexts texts;
    const bool fromEnvironment = name.empty();
    const TLocale numeric(fromEnvironment ? EnvironmentLocale("LC_NUMERIC") : name,
                          LC_NUMERIC_MASK);
    if (numeric.IsOpen()) {
        texts.DecimalChar = numeric.Text(RADIXCHAR);
        texts.ThousandsChar = numeric.Text(THOUSEP);
    }
    if (!withMonths) {
        return texts;
    }
    const TLocale time(fromEnvironment ? EnvironmentLocale("LC_TIME") : name, LC_TIME_MASK);
    if (time.IsOpen()) {
        constexpr nl_item kMonths[12] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                         ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
        for (std::size_t month = 0; month < 12; ++month) {
            texts.ShortMonthNames[month] = time.Text(kMonths[month]);
        }
    }
    return texts;
}

long double ClassicStringToLongDouble(const std::string& text) {
    static const locale_t classic = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return strtold_l(text.c_str(), nullptr, classic);
}

void* OpenIcuCollationLibrary(std::string_view version) {
    const std::string name = "libicui18n.so." + std::string(version);
    return dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
}

void* FindLibraryFunction(void* library, const char* name) {
    return dlsym(library, name);
}

std::from_chars_result ReadLongDouble(const char* first, const char* last, long double& value) {
    return std::from_chars(first, last, value);
}

std::string_view LineEnd() {
    return "\n";
}

bool HasAppDataFolder() {
    return false;
}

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

// A folder of this user that no other account can write to: in any other, someone else could
// plant the settings file, a link in its place, or its temporary file.
bool IsWritableFolder(const fs::path& folder) {
    struct stat status {};
    return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
           access(folder.c_str(), W_OK) == 0;
}

bool IsOwnFile(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) != 0 || status.st_uid == geteuid();
}

int OpenNewFile(const fs::path& path, int mode) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                static_cast<mode_t>(mode));
}

int OpenFileInPlace(const fs::path& path) {
    return open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
}

bool ReserveFileSpace(int file, std::size_t size) {
    if (size == 0) {
        return true;
    }
#if defined(__linux__)
    // Allocates the blocks but keeps the file's length, so what it reads stays the same.
    if (fallocate(file, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) {
        return true;
    }
    if (errno != EOPNOTSUPP) {
        return false;
    }
#endif
    // Elsewhere the reservation grows the file; a failed one is cut back to the old length.
    struct stat before {};
    if (fstat(file, &before) != 0) {
        return false;
    }
    if (static_cast<std::size_t>(before.st_size) >= size) {
        return true;
    }
    if (posix_fallocate(file, 0, static_cast<off_t>(size)) == 0) {
        return true;
    }
    [[maybe_unused]] const int cut = ftruncate(file, before.st_size);
    return false;
}

bool SetFileSize(int file, std::size_t size) {
    return ftruncate(file, static_cast<off_t>(size)) == 0;
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    // A program started with no arguments at all, not even its name, has argc 0.
    return argc < 1 ? std::vector<std::string>() : std::vector<std::string>(argv + 1, argv + argc);
}

void UseBinaryStandardStreams() {
    // POSIX streams carry bytes as they are.
}

void FailWritesPastTheSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

bool SetFileMode(int file, int mode) {
    return fchmod(file, static_cast<mode_t>(mode)) == 0;
}

long WriteSome(int file, const char* data, std::size_t size) {
    const ssize_t written = write(file, data, size);
    return written < 0 && errno == EINTR ? 0 : static_cast<long>(written);
}

bool SyncFile(int file) {
    return fsync(file) == 0;
}

bool CloseFile(int file) {
    return close(file) == 0;
}

void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace quantora::platform
