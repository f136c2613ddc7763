// SPDX-License-Identifier: GPL-3.0-or-later
// Naming a unit: a plural found by rule, and the "Did you mean" hint for an unknown name, whose
// time must stay bounded however long the name is.
#include <benchmark/benchmark.h>

#include <string>

#include "catalogue/Catalogue.h"
#include "registry/Registry.h"
#include "registry/UnitLookup.h"

namespace {

void BM_HintForAnUnknownName(benchmark::State& state) {
    quantora::TCategories categories;
    quantora::BuildCatalogue(categories);
    const std::string name(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        const auto closest = quantora::ClosestNames(categories, 0, name, 5);
        benchmark::DoNotOptimize(closest.data());
    }
}
BENCHMARK(BM_HintForAnUnknownName)
    ->Arg(8)
    ->Arg(50)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

void BM_MatchAPlural(benchmark::State& state) {
    quantora::TCategories categories;
    quantora::BuildCatalogue(categories);
    const int volume = categories.FindCategory("Volume");
    for (auto _ : state) {
        const auto match = quantora::MatchUnit(categories, volume, "gallons (UK)");
        benchmark::DoNotOptimize(match.Unit);
    }
}
BENCHMARK(BM_MatchAPlural)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
