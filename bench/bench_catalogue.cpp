// SPDX-License-Identifier: GPL-3.0-or-later
// Time to build the whole built-in catalogue, as every start does before the window appears.
#include <benchmark/benchmark.h>

#include "catalogue/Catalogue.h"
#include "registry/Registry.h"
#include "settings/Config.h"

namespace {

void BM_BuildCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        quantora::TCategories categories;
        quantora::BuildCatalogue(categories);
        benchmark::DoNotOptimize(categories.Count());
    }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMicrosecond);

// The same build followed by the first sort of all units, as a start with sorted units does.
void BM_BuildCatalogueAndSortUnits(benchmark::State& state) {
    for (auto _ : state) {
        quantora::TCategories categories;
        quantora::BuildCatalogue(categories);
        categories.SortAllUnits(true);
        benchmark::DoNotOptimize(categories.UnitsSorted);
    }
}
BENCHMARK(BM_BuildCatalogueAndSortUnits)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
