// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "settings/SettingsFile.h"
#include "system/Platform.h"

namespace quantora {
namespace fs = std::filesystem;
namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

fs::path UserConfigFolder(const TSettingsEnvironment& environment) {
    if (platform::HasAppDataFolder() && !environment.AppData.empty()) {
        return fs::path(environment.AppData) / "Quantora";
    }
    if (!environment.XdgConfigHome.empty() && fs::path(environment.XdgConfigHome).is_absolute()) {
        return fs::path(environment.XdgConfigHome) / "Quantora";
    }
    if (!environment.Home.empty()) {
        return fs::path(environment.Home) / ".config" / "Quantora";
    }
    return {};
}

// Something is at `path`: a file, or a link, also one whose target is missing.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

// The user set up a copy of the program with its settings beside it: a settings file is there
// already, in a folder of the user's own that no other account may write to, and the files
// found there belong to the user. An installed program has none, so it never writes into its
// own folder, not even where its user may (root in /usr/bin, a user's ~/.local/bin).
bool IsPortableCopy(const fs::path& folder, const fs::path& ownFile) {
    const fs::path standardFile = folder / FallbackIniName;
    return (Exists(ownFile) || Exists(standardFile)) && platform::IsWritableFolder(folder) &&
           platform::IsOwnFile(ownFile) && platform::IsOwnFile(standardFile);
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
    if (!IsPortableCopy(folder, folder / (baseName + ".ini"))) {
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
