// SPDX-License-Identifier: GPL-3.0-or-later
// `quantora-cli batch` in the process: lines read from a stream, converted and written to a
// stream, per conversion; and one `convert`, session start included, without the process start.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace {

std::string BatchLines(int count) {
    std::string lines;
    for (int i = 1; i <= count; ++i) {
        lines += "Length\tmile\tyard\t" + std::to_string(i) + "\n";
    }
    return lines;
}

void BM_Batch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string lines = BatchLines(count);
    for (auto _ : state) {
        std::istringstream in(lines);
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(quantora::cli::Run({"batch"}, in, out, err));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Batch)->Arg(10000)->Unit(benchmark::kMillisecond);

// One `convert` as the command line runs it, less the process start.
void BM_Convert(benchmark::State& state, std::vector<std::string> arguments) {
    for (auto _ : state) {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(quantora::cli::Run(arguments, in, out, err));
    }
}
BENCHMARK_CAPTURE(BM_Convert, mile_to_yard, {"convert", "Length", "mile", "yard", "1"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
