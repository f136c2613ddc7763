// SPDX-License-Identifier: GPL-3.0-or-later
#include "GnuUnits.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quantora::testing {
namespace {

// Asked after every expression: whatever an expression prints, even an error over several lines
// or one that swallows the next line, ends at this answer.
constexpr const char* Separator = "2222222.5";

// A file of our own in the temporary folder, removed at the end.
class TTemporaryFile {
  public:
    TTemporaryFile() {
        std::string name = "/tmp/quantora-gnu-units-XXXXXX";
        const int descriptor = mkstemp(name.data());
        if (descriptor < 0) {
            throw std::runtime_error("cannot create a temporary file");
        }
        close(descriptor);
        path_ = name;
    }
    ~TTemporaryFile() { std::remove(path_.c_str()); }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

std::optional<long double> PlainNumber(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const long double value = std::strtold(text.c_str(), &end);
    if (*end != '\0') {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<TGnuAnswer> AskGnuUnits(const std::vector<std::string>& expressions) {
    const TTemporaryFile questions;
    const TTemporaryFile answers;
    {
        std::ofstream file(questions.Path());
        for (const std::string& expression : expressions) {
            if (expression.find('\n') != std::string::npos) {
                throw std::runtime_error("an expression holds a line break: " + expression);
            }
            // An empty "want" line asks for the value itself.
            file << expression << "\n\n" << Separator << "\n\n";
        }
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, questions.Path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, answers.Path().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string program = QUANTORA_GNU_UNITS;
    std::string terse = "-t";
    std::string digits = "-d";
    std::string most = "max";
    char* arguments[] = {program.data(), terse.data(), digits.data(), most.data(), nullptr};
    pid_t child = 0;
    const int spawned = program.empty() ? ENOENT
                                        : posix_spawn(&child, program.c_str(), &actions, nullptr,
                                                      arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        throw std::runtime_error("cannot run GNU units (Debian package 'units')");
    }
    std::ifstream file(answers.Path());
    std::vector<TGnuAnswer> result;
    TGnuAnswer current;
    std::string line;
    while (std::getline(file, line)) {
        if (line == Separator) {
            current.Value = PlainNumber(current.Text);
            result.push_back(current);
            current = {};
            continue;
        }
        current.Text += (current.Text.empty() ? "" : " / ") + line;
    }
    if (result.size() != expressions.size()) {
        throw std::runtime_error("GNU units gave " + std::to_string(result.size()) +
                                 " answers to " + std::to_string(expressions.size()) +
                                 " questions");
    }
    return result;
}

}  // namespace quantora::testing
