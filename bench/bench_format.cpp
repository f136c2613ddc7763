// SPDX-License-Identifier: GPL-3.0-or-later
// FormatResult alone, in each of the four formats, over values of every size; and the 18 digits
// every format starts from, made in integer arithmetic and by the C library's "%.17Le".
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/DecimalDigits.h"
#include "engine/Format.h"
#include "settings/Config.h"

namespace {

using namespace quantora;

constexpr long double Values[] = {
    39.370078740156L,         1234567.8987L, 0.000123L,     -4.5e12L, 1.0L / 3,
    123456789012345678901.0L, 0.0L,          9999999999.5L, 1e-30L,   6.25e34L,
};

void BM_FormatResult(benchmark::State& state) {
    const TNumberFormat format{static_cast<TViewType>(state.range(0)), 4, ".", ","};
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = FormatResult(Values[next], format);
        benchmark::DoNotOptimize(text.data());
        next = (next + 1) % std::size(Values);
    }
}
BENCHMARK(BM_FormatResult)
    ->ArgName("view")
    ->Arg(static_cast<int>(TViewType::AutoFormat))
    ->Arg(static_cast<int>(TViewType::Scientific))
    ->Arg(static_cast<int>(TViewType::Fixed))
    ->Arg(static_cast<int>(TViewType::FixedThousands));

// The same texts from the C library's digits, as they were made before the integer arithmetic.
void BM_FormatResultLibraryDigits(benchmark::State& state) {
    const TNumberFormat format{static_cast<TViewType>(state.range(0)), 4, ".", ","};
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = FormatResult(Values[next], format, LibraryDecimalDigits);
        benchmark::DoNotOptimize(text.data());
        next = (next + 1) % std::size(Values);
    }
}
BENCHMARK(BM_FormatResultLibraryDigits)
    ->ArgName("view")
    ->Arg(static_cast<int>(TViewType::AutoFormat))
    ->Arg(static_cast<int>(TViewType::Fixed));

template <TDecimalDigits (*Digits)(long double)>
void BM_Digits(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Digits(std::fabs(Values[next])));
        next = (next + 1) % std::size(Values);
    }
}
BENCHMARK(BM_Digits<DecimalDigits>)->Name("BM_DecimalDigits");
BENCHMARK(BM_Digits<LibraryDecimalDigits>)->Name("BM_LibraryDecimalDigits");

void BM_FormatGeneral(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = FormatGeneral(Values[next], ".");
        benchmark::DoNotOptimize(text.data());
        next = (next + 1) % std::size(Values);
    }
}
BENCHMARK(BM_FormatGeneral);

}  // namespace

BENCHMARK_MAIN();
