// SPDX-License-Identifier: GPL-3.0-or-later
// quantora-cli batch over 10 000 lines, the units named by the catalogue's names and by symbols,
// so the cost of the symbol lookup shows beside the plain run.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "cli/Cli.h"

namespace {

std::string BatchLines(const char* from, const char* to) {
    std::string lines;
    for (int i = 1; i <= 10000; ++i) {
        lines += std::string("Length\t") + from + "\t" + to + "\t" + std::to_string(i) + "\n";
    }
    return lines;
}

void RunBatch(benchmark::State& state, const std::string& lines) {
    for (auto _ : state) {
        std::istringstream in(lines);
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(quantora::cli::Run({"batch"}, in, out, err));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_BatchUnitNames(benchmark::State& state) {
    RunBatch(state, BatchLines("mile", "yard"));
}
BENCHMARK(BM_BatchUnitNames)->Unit(benchmark::kMillisecond);

void BM_BatchSymbols(benchmark::State& state) {
    RunBatch(state, BatchLines("mi", "yd"));
}
BENCHMARK(BM_BatchSymbols)->Unit(benchmark::kMillisecond);

// A spelling the catalogue does not use, so both the text and its catalogue spelling are tried.
void BM_BatchOtherSpellings(benchmark::State& state) {
    RunBatch(state, BatchLines("kilometres", "feet"));
}
BENCHMARK(BM_BatchOtherSpellings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
