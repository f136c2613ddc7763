// SPDX-License-Identifier: GPL-3.0-or-later
// quantora-cli when its standard input or output fails it: a full disk, a file size limit, an
// input that is a folder or closed, a line without end. Each ends with a message and a status
// that says so, never with a cut result under status 0 or with an abort.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace quantora {
namespace {

struct TFinished {
    int Status = -1;  // the exit status, or -1 when a signal ended the program
    std::string Err;
    long MaxResidentKiB = 0;
};

// Runs quantora-cli with `arguments` after `prepare` has set up the child's descriptors 0 and 1
// (standard error goes to a pipe the test reads).
TFinished RunWith(const std::vector<std::string>& arguments, const std::function<void()>& prepare) {
    int errPipe[2];
    if (pipe(errPipe) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(errPipe[1], STDERR_FILENO);
        close(errPipe[0]);
        close(errPipe[1]);
        prepare();
        setenv("LC_ALL", "C", 1);
        std::vector<char*> argv{const_cast<char*>(QUANTORA_CLI_PATH)};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(QUANTORA_CLI_PATH, argv.data());
        _exit(127);
    }
    close(errPipe[1]);
    TFinished finished;
    char block[4096];
    for (ssize_t got; (got = read(errPipe[0], block, sizeof block)) > 0;) {
        finished.Err.append(block, static_cast<std::size_t>(got));
    }
    close(errPipe[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    finished.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    finished.MaxResidentKiB = usage.ru_maxrss;
    return finished;
}

void Redirect(const char* path, int flags, int descriptor) {
    const int file = open(path, flags, 0600);
    dup2(file, descriptor);
    close(file);
}

// A file of `lines` batch lines, as the child's standard input.
std::string BatchFile(int lines) {
    const std::string path = ::testing::TempDir() + "quantora-batch-input.txt";
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += "Length\tmile\tyard\t" + std::to_string(i) + "\n";
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return path;
}

TEST(OutputFailure, AnOutputThatCannotBeWrittenIsReportedWithStatus2) {
    const std::string input = BatchFile(100000);
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"dump to a full disk", {"dump"}, [] { Redirect("/dev/full", O_WRONLY, 1); }},
        {"batch to a full disk",
         {"batch"},
         [&input] {
             Redirect(input.c_str(), O_RDONLY, 0);
             Redirect("/dev/full", O_WRONLY, 1);
         }},
        {"dump past the file size limit",
         {"dump"},
         [] {
             Redirect(::testing::TempDir().append("quantora-dump.txt").c_str(),
                      O_WRONLY | O_CREAT | O_TRUNC, 1);
             const rlimit limit{4096, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &limit);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TFinished finished = RunWith(c.arguments, c.prepare);
        EXPECT_EQ(finished.Status, 2);
        EXPECT_NE(finished.Err.find("the output could not be written"), std::string::npos)
            << finished.Err;
    }
}

TEST(InputFailure, AnInputThatCannotBeReadIsAUsageError) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"a folder", [] { Redirect("/", O_RDONLY | O_DIRECTORY, 0); }},
        {"a closed descriptor", [] { close(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TFinished finished = RunWith({"batch"}, c.prepare);
        EXPECT_EQ(finished.Status, 2);
        EXPECT_NE(finished.Err.find("the input cannot be read"), std::string::npos) << finished.Err;
    }
}

TEST(InputFailure, ALineTooLongGetsItsErrorAndTheRunGoesOn) {
    const std::string tooLong = "the line is longer than 1048576 bytes\n";
    struct Case {
        const char* end;  // what follows the long line
        std::string out;
    };
    const Case cases[] = {
        {"\n", "1760\n" + tooLong + "3520\n"},
        // Without its line end the long line takes the next one with it.
        {"", "1760\n" + tooLong},
    };
    for (const Case& c : cases) {
        const auto run = testing_support::RunQuantoraCli(
            {"batch"}, "Length\tmile\tyard\t1\n" + std::string(3000000, 'x') + c.end +
                           "Length\tmile\tyard\t2\n");
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Out, c.out);
    }
}

TEST(InputFailure, ALineWithoutEndKeepsMemoryFlat) {
    const std::string path = ::testing::TempDir() + "quantora-endless-line.txt";
    FILE* file = std::fopen(path.c_str(), "wb");
    const std::string block(1 << 20, 'x');
    for (int i = 0; i < 256; ++i) {
        std::fwrite(block.data(), 1, block.size(), file);
    }
    std::fputs("\nLength\tmile\tyard\t1\n", file);
    std::fclose(file);
    const TFinished finished = RunWith({"batch"}, [&path] {
        Redirect(path.c_str(), O_RDONLY, 0);
        Redirect("/dev/null", O_WRONLY, 1);
    });
    EXPECT_EQ(finished.Status, 1);
    EXPECT_LT(finished.MaxResidentKiB, 64 * 1024);
}

}  // namespace
}  // namespace quantora
