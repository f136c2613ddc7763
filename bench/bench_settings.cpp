// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a settings file at start-up: the largest file the program writes, and a hostile one of
// a million keys, which must not keep the window from opening.
#include <benchmark/benchmark.h>

#include <string>

#include "settings/Session.h"

namespace {

using namespace quantora;

// 128 categories of 256 custom units each, with their memory.
std::string LargestWrittenFile() {
    std::string text = "[Quantora]\nIniVersion=2\n[CustomCategories]\nCount=128\n";
    for (int c = 1; c <= 128; ++c) {
        text += "Custom" + std::to_string(c) + "=Category " + std::to_string(c) + "\n";
    }
    for (int c = 1; c <= 128; ++c) {
        text += "[Category " + std::to_string(c) + "]\nValue=1\nRight=u1\nCustomCount=256\n";
        for (int u = 1; u <= 256; ++u) {
            const std::string key = "Custom" + std::to_string(1000 + u).substr(1);
            text += key + "Name=u" + std::to_string(u) + "\n" + key + "Data=" + std::to_string(u) +
                    ".5\n" + key + "Based=u1\n";
        }
    }
    return text;
}

// A million keys in the program's own section.
std::string AMillionKeys() {
    std::string text = "[Quantora]\nIniVersion=2\n";
    for (int k = 0; k < 1000000; ++k) {
        text += "Key" + std::to_string(k) + "=value\n";
    }
    return text;
}

void StartWith(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        TIniFile ini;
        ini.Parse(text);
        TSession session;
        benchmark::DoNotOptimize(session.ReadSettings(ini, TScreenSize{1024, 768}, "."));
    }
}

void BM_StartWithTheLargestWrittenFile(benchmark::State& state) {
    StartWith(state, LargestWrittenFile());
}
BENCHMARK(BM_StartWithTheLargestWrittenFile)->Unit(benchmark::kMillisecond);

void BM_StartWithAMillionKeys(benchmark::State& state) {
    StartWith(state, AMillionKeys());
}
BENCHMARK(BM_StartWithAMillionKeys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
