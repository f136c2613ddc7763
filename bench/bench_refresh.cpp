// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke's refresh of every result of a category (the Value column with all results
// shown): the input is completed and evaluated once, then converted and formatted per unit.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ConvertValue.h"
#include "engine/Parser.h"
#include "registry/Registry.h"
#include "settings/Session.h"

namespace {

using namespace quantora;

// A valid expression of about `length` characters; `last` varies its final digit, so two
// keystrokes never find the evaluator's remembered expression.
std::string LongExpression(std::size_t length, char last) {
    const std::string term = "(1.5*2+3.25)/4-";
    std::string expression;
    while (expression.size() + term.size() + 1 < length) {
        expression += term;
    }
    expression.append(length - 1 - expression.size(), '0');
    return expression + last;
}

struct TRefreshSetup {
    TSession Session;
    TCategories& Categories = Session.Categories;
    TParser Parser;
    TConvertContext Context{Categories, Parser, {}};
    int Category = 0;
};

// Two texts a user could type one after the other.
std::pair<std::string, std::string> Inputs(bool longExpression) {
    if (longExpression) {
        return {LongExpression(1000, '1'), LongExpression(1000, '2')};
    }
    return {"1234.5", "1234.56"};
}

void RunRefresh(benchmark::State& state, TRefreshSetup& setup) {
    const auto [first, second] = Inputs(state.range(0) != 0);
    bool toggle = false;
    for (auto _ : state) {
        toggle = !toggle;
        std::vector<std::string> texts =
            ConvertAll(setup.Context, setup.Category, toggle ? first : second, 0);
        benchmark::DoNotOptimize(texts.data());
    }
    state.counters["units"] = static_cast<double>(setup.Categories.Item(setup.Category).Count());
}

// The largest built-in category.
void BM_RefreshDataTransfer(benchmark::State& state) {
    TRefreshSetup setup;
    setup.Category = setup.Categories.FindCategory("Data Transfer");
    RunRefresh(state, setup);
}
BENCHMARK(BM_RefreshDataTransfer)->ArgName("long")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A custom category filled to the limit of 256 units.
void BM_RefreshCustom256(benchmark::State& state) {
    TRefreshSetup setup;
    setup.Category = setup.Categories.AddCategory("Custom");
    TUnits& units = setup.Categories.Item(setup.Category);
    units.Custom = true;
    for (int k = 1; k <= MaxUnitsPerCategory; ++k) {
        const int position = units.AddUnit("unit " + std::to_string(k), "", 1.0L / k + k * 1e-3L);
        units.Unit(position).Custom = true;
    }
    RunRefresh(state, setup);
}
BENCHMARK(BM_RefreshCustom256)->ArgName("long")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One conversion as the window does it with all results hidden.
void BM_ConvertOneLength(benchmark::State& state) {
    TRefreshSetup setup;
    const int length = setup.Categories.FindCategory("Length");
    bool toggle = false;
    for (auto _ : state) {
        toggle = !toggle;
        std::string text = ConvertValue(setup.Context, length, toggle ? "12*" : "12", 3, 20);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ConvertOneLength)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
