// SPDX-License-Identifier: GPL-3.0-or-later
// The expression evaluator alone. Each benchmark alternates two texts on one parser, so every
// call really evaluates (the parser remembers only its last expression); the last benchmark
// shows what a repeated text costs when the remembered result answers.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/Parser.h"

namespace {

std::string LongExpression(char last) {
    std::string text;
    while (text.size() < 980) {
        text += "1.5*2+SQRT(16)-3/4+(2^3)MOD5-";
    }
    text += "MAX(PI,2)*1E1+";
    text.resize(999);
    text += last;
    return text;
}

void Alternate(benchmark::State& state, const std::array<std::string, 2>& texts) {
    quantora::TParser parser;
    if (!parser.Evaluate(texts[0]) || !parser.Evaluate(texts[1])) {
        state.SkipWithError("the benchmark texts must evaluate");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.Evaluate(texts[i]));
        i ^= 1U;
    }
    state.counters["characters"] = static_cast<double>(texts[0].size());
}

void BM_PlainNumber(benchmark::State& state) {
    Alternate(state, {"1234.5678", "1234.5679"});
}
BENCHMARK(BM_PlainNumber);

void BM_ShortExpression(benchmark::State& state) {
    Alternate(state, {"12*3.5+SIN(1)/2", "12*3.5+SIN(2)/2"});
}
BENCHMARK(BM_ShortExpression);

void BM_LongExpression(benchmark::State& state) {
    Alternate(state, {LongExpression('1'), LongExpression('2')});
}
BENCHMARK(BM_LongExpression);

void BM_RememberedLongExpression(benchmark::State& state) {
    quantora::TParser parser;
    const std::string text = LongExpression('1');
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.Evaluate(text));
    }
}
BENCHMARK(BM_RememberedLongExpression);

}  // namespace

BENCHMARK_MAIN();
