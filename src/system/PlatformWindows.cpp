// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

// It needs windows.h before it.
#include <shellapi.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <system_error>
#include <vector>

#include "system/Platform.h"

namespace quantora::platform {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> Utf8FromWide(const wchar_t* text, int length) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) {
        return std::nullopt;
    }
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), bytes, nullptr, nullptr);
    return result;
}

std::optional<std::string> LocaleText(const wchar_t* locale, LCTYPE type) {
    wchar_t buffer[128];
    const int length = GetLocaleInfoEx(locale, type, buffer, 128);
    if (length <= 1) {  // the length counts the terminating zero
        return length == 1 ? std::optional<std::string>("") : std::nullopt;
    }
    return Utf8FromWide(buffer, length - 1);
}

}  // namespace

TLocaleTexts ReadLocaleTexts(const std::string& name, bool withMonths) {
    std::wstring wideName;
    if (!name.empty()) {
        const int length =
            MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
        wideName.resize(static_cast<std::size_t>(length > 0 ? length : 0));
        MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), wideName.data(),
                            length);
    }
    const wchar_t* locale = name.empty() ? LOCALE_NAME_USER_DEFAULT : wideName.c_str();
    TLocaleTexts texts;
    texts.DecimalChar = LocaleText(locale, LOCALE_SDECIMAL);
    texts.ThousandsChar = LocaleText(locale, LOCALE_STHOUSAND);
    if (withMonths) {
        for (std::size_t month = 0; month < 12; ++month) {
            texts.ShortMonthNames[month] =
                LocaleText(locale, static_cast<LCTYPE>(LOCALE_SABBREVMONTHNAME1 + month));
        }
    }
    return texts;
}

namespace {

// strtold in the "C" locale, with how many characters it read. MinGW's strtold reads the decimal
// point of the C runtime's locale: where that is not ".", the text is cut where strtold in the
// "C" locale would stop at that character, and its points become that character.
long double ClassicStrtold(const std::string& text, std::size_t& read) {
    const char point = *std::localeconv()->decimal_point;
    std::string local = text;
    if (point != '.' && point != '\0') {
        local = text.substr(0, text.find(point));
        std::replace(local.begin(), local.end(), '.', point);
    }
    char* end = nullptr;
    const long double value = std::strtold(local.c_str(), &end);
    read = static_cast<std::size_t>(end - local.c_str());
    return value;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

long double ClassicStringToLongDouble(const std::string& text) {
    std::size_t read = 0;
    return ClassicStrtold(text, read);
}

std::from_chars_result ReadLongDouble(const char* first, const char* last, long double& value) {
    // std::from_chars takes a "-" but no blank, no "+" and no hexadecimal digits, which strtold
    // would: only "0" of "0x1" is a number to it.
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || !(IsDigit(*digits) || *digits == '.' || *digits == 'i' ||
                            *digits == 'I' || *digits == 'n' || *digits == 'N')) {
        return {first, std::errc::invalid_argument};
    }
    std::string text(first, last);
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        text.resize(static_cast<std::size_t>(digits - first) + 1);
    }
    errno = 0;
    std::size_t read = 0;
    const long double number = ClassicStrtold(text, read);
    if (read == 0) {
        return {first, std::errc::invalid_argument};
    }
    if (errno == ERANGE) {
        return {first + read, std::errc::result_out_of_range};
    }
    value = number;
    return {first + read, std::errc{}};
}

void* OpenIcuCollationLibrary(std::string_view version) {
    const std::string name = "icuin" + std::string(version) + ".dll";
    return reinterpret_cast<void*>(LoadLibraryA(name.c_str()));
}

void* FindLibraryFunction(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

std::string_view LineEnd() {
    return "\r\n";
}

bool HasAppDataFolder() {
    return true;
}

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

// Access rights on Windows are only known by trying.
bool IsWritableFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return false;
    }
    const fs::path probe = folder / ".quantora-write-test";
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out) {
            return false;
        }
    }
    fs::remove(probe, error);
    return true;
}

// Windows keeps no owner that a file of another account could be told apart by here.
bool IsOwnFile(const fs::path&) {
    return true;
}

int OpenNewFile(const fs::path& path, int) {
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}

int OpenFileInPlace(const fs::path& path) {
    return _wopen(path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
}

bool ReserveFileSpace(int file, std::size_t size) {
    // Growing the file allocates its clusters; a failed growth is cut back to the old length.
    const __int64 before = _filelengthi64(file);
    if (before < 0) {
        return false;
    }
    if (static_cast<std::size_t>(before) >= size) {
        return true;
    }
    if (_chsize_s(file, static_cast<__int64>(size)) == 0) {
        return true;
    }
    _chsize_s(file, before);
    return false;
}

bool SetFileSize(int file, std::size_t size) {
    return _chsize_s(file, static_cast<__int64>(size)) == 0;
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        // Too little memory for the wide copy: the ANSI arguments are all there is.
        return argc < 1 ? std::vector<std::string>()
                        : std::vector<std::string>(argv + 1, argv + argc);
    }
    std::vector<std::string> arguments;
    for (int k = 1; k < count; ++k) {
        // An empty argument ("--thousands-char ''") stays one.
        arguments.push_back(
            Utf8FromWide(wide[k], static_cast<int>(std::wcslen(wide[k]))).value_or(""));
    }
    LocalFree(static_cast<HLOCAL>(wide));
    return arguments;
}

void UseBinaryStandardStreams() {
    for (FILE* stream : {stdin, stdout, stderr}) {
        _setmode(_fileno(stream), _O_BINARY);
    }
}

void FailWritesPastTheSizeLimit() {
    // Windows has no file size limit of its own.
}

bool SetFileMode(int, int) {
    return true;
}

long WriteSome(int file, const char* data, std::size_t size) {
    return _write(file, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}

bool SyncFile(int file) {
    return _commit(file) == 0;
}

bool CloseFile(int file) {
    return _close(file) == 0;
}

void SyncFolder(const fs::path&) {}

}  // namespace quantora::platform
