// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRunner.h"

#include <gtest/gtest.h>

#include "CliShell.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace quantora::testing_support {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::string Shown(const std::vector<std::string>& arguments) {
    std::string shown;
    for (const std::string& argument : arguments) {
        shown += " [" + argument + "]";
    }
    return shown;
}

TCliRun RunQuantoraCli(const std::vector<std::string>& arguments, const std::string& input,
                       const std::string& locale) {
    static int runs = 0;
    const std::string base = ::testing::TempDir() + "quantora-cli-" +
                             std::to_string(ProcessNumber()) + "-" + std::to_string(++runs);
    const std::string inPath = base + ".in";
    const std::string outPath = base + ".out";
    const std::string errPath = base + ".err";
    std::ofstream(inPath, std::ios::binary) << input;

    TCliRun run;
    run.Status = RunShellCommand(CliCommand(arguments, locale, inPath, outPath, errPath));
    run.Out = ReadFile(outPath);
    run.Err = ReadFile(errPath);
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

}  // namespace quantora::testing_support
