// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/Desktop.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <spawn.h>

#include "settings/SettingsFile.h"

extern char** environ;

namespace quantora::search {
namespace {

// This program's folder.
std::filesystem::path OwnFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// Starts `program` with `arguments` and does not wait for it: the service ignores SIGCHLD, so
// the system reaps it whenever it ends.
bool Start(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words;
    words.reserve(arguments.size() + 1);
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    // The child gets SIGCHLD back as a program expects it: an ignored one would carry over.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int started =
        posix_spawnp(&child, program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return started == 0;
}

// QUANTORA_WINDOW_PROGRAM when set; else the window where the install puts it beside this
// program's folder; else "quantora" from the PATH.
std::string WindowProgram() {
    if (const char* program = std::getenv("QUANTORA_WINDOW_PROGRAM")) {
        return program;
    }
    std::error_code error;
    const std::filesystem::path installed = OwnFolder() / QUANTORA_WINDOW_FROM_SERVICE;
    return std::filesystem::is_regular_file(installed, error) ? installed.string() : "quantora";
}

}  // namespace

std::string WindowSettingsPath() {
    if (const char* file = std::getenv("QUANTORA_SETTINGS_FILE")) {
        return file;
    }
    return SettingsFileLocation(WindowProgram(), TSettingsEnvironment::Current()).ReadPath;
}

bool CopyToClipboard(const std::string& text) {
    return Start((OwnFolder() / "quantora-clipboard").string(), {text});
}

bool OpenWindow(const TNamedConversion& conversion) {
    return Start(WindowProgram(), {"--conversion", ConversionText(conversion)});
}

}  // namespace quantora::search
