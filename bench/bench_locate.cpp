// SPDX-License-Identifier: GPL-3.0-or-later
// One Locate search: every unit of the built-in catalogue and its symbols, and of a registry filled
// to its limits (128 categories of 256 units), matched and sorted as the list shows them.
#include <benchmark/benchmark.h>

#include <string>

#include "catalogue/Catalogue.h"
#include "registry/Locate.h"
#include "registry/Registry.h"
#include "settings/Config.h"

namespace {

void BM_LocateCatalogue(benchmark::State& state) {
    quantora::TCategories categories;
    quantora::BuildCatalogue(categories);
    // Everything; a part of many names; a symbol, found only through the symbol table.
    const char* keys[] = {"", "met", "km/h"};
    const char* key = keys[state.range(0)];
    for (auto _ : state) {
        const auto result = quantora::SearchUnits(categories, key, quantora::TFindStyle::Anywhere);
        benchmark::DoNotOptimize(result.Matches.data());
    }
}
BENCHMARK(BM_LocateCatalogue)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_LocateFullRegistry(benchmark::State& state) {
    quantora::TCategories categories;
    for (int c = 0; c < quantora::MaxCategories; ++c) {
        quantora::TUnits& category =
            categories.Item(categories.AddCategory("Category " + std::to_string(c)));
        for (int u = 0; u < quantora::MaxUnitsPerCategory; ++u) {
            category.AddUnit("unit " + std::to_string(c) + "-" + std::to_string(u), "", u + 1);
        }
    }
    for (auto _ : state) {
        const auto result = quantora::SearchUnits(categories, "", quantora::TFindStyle::Anywhere);
        benchmark::DoNotOptimize(result.Matches.data());
    }
}
BENCHMARK(BM_LocateFullRegistry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
