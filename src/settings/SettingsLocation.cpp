#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "settings/SettingsFile.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quantora {
namespace fs = std::filesystem;
namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

#ifdef _WIN32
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

bool IsOwnFile(const fs::path&) {
    return true;
}
#else
// A folder of this user that no other account can write to: in any other, someone else could
// plant the settings file, a link in its place, or its temporary file.
bool IsWritableFolder(const fs::path& folder) {
    struct stat status {};
    return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
           access(folder.c_str(), W_OK) == 0;
}

// Nothing at `path`, or a file (or link) that belongs to this user.
bool IsOwnFile(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) != 0 || status.st_uid == geteuid();
}
#endif

fs::path UserConfigFolder(const TSettingsEnvironment& environment) {
#ifdef _WIN32
    if (!environment.AppData.empty()) {
        return fs::path(environment.AppData) / "Quantora";
    }
#endif
    if (!environment.XdgConfigHome.empty() && fs::path(environment.XdgConfigHome).is_absolute()) {
        return fs::path(environment.XdgConfigHome) / "Quantora";
    }
    if (!environment.Home.empty()) {
        return fs::path(environment.Home) / ".config" / "Quantora";
    }
    return {};
}

}  // namespace

TSettingsEnvironment TSettingsEnvironment::Current() {
    return TSettingsEnvironment{EnvironmentValue("XDG_CONFIG_HOME"), EnvironmentValue("HOME"),
                                EnvironmentValue("APPDATA")};
}

TSettingsLocation SettingsFileLocation(const std::string& programPath,
                                       const TSettingsEnvironment& environment) {
    std::error_code error;
    fs::path program = fs::absolute(fs::path(programPath), error);
    if (error) {
        program = fs::path(programPath);
    }
    std::string baseName = program.stem().string();
    if (baseName.empty()) {
        baseName = "quantora";
    }
    fs::path folder = program.parent_path();
    if (!IsWritableFolder(folder) || !IsOwnFile(folder / (baseName + ".ini")) ||
        !IsOwnFile(folder / FallbackIniName)) {
        const fs::path userFolder = UserConfigFolder(environment);
        if (!userFolder.empty()) {
            folder = userFolder;
        }
    }
    TSettingsLocation location;
    location.WritePath = (folder / (baseName + ".ini")).string();
    location.ReadPath = location.WritePath;
    const fs::path fallback = folder / FallbackIniName;
    if (!fs::exists(location.WritePath, error) && fs::is_regular_file(fallback, error)) {
        location.ReadPath = fallback.string();
    }
    return location;
}

}  // namespace quantora
