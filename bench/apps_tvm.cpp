// SOLVE of the TVM registers. The target: the rate of a 360-period loan in under 1 ms.
// Report the median: --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include "apps/tvm_solver.h"

// 30 years of monthly payments on 200000 at 6.5 % a year: I%YR solved from the payment.
static void BM_SolveRate360(benchmark::State& state) {
    const TvmRegisters registers{360, 12, 0, 200000, -1264.136046985927, 0};
    for (auto _ : state) {
        double rate = 0.0;
        benchmark::DoNotOptimize(SolveTvm(registers, kTvmRate, false, rate));
        benchmark::DoNotOptimize(rate);
    }
}
BENCHMARK(BM_SolveRate360);

// A rate far from the search's start: 36 % a year.
static void BM_SolveRateFarFromStart(benchmark::State& state) {
    const TvmRegisters registers{360, 12, 0, 200000, -6000.0, 0};
    for (auto _ : state) {
        double rate = 0.0;
        benchmark::DoNotOptimize(SolveTvm(registers, kTvmRate, false, rate));
        benchmark::DoNotOptimize(rate);
    }
}
BENCHMARK(BM_SolveRateFarFromStart);

// No rate exists: the whole search runs to its bounds.
static void BM_SolveRateWithoutSolution(benchmark::State& state) {
    const TvmRegisters registers{360, 12, 0, 1000, -1, 1000};
    for (auto _ : state) {
        double rate = 0.0;
        benchmark::DoNotOptimize(SolveTvm(registers, kTvmRate, false, rate));
        benchmark::DoNotOptimize(rate);
    }
}
BENCHMARK(BM_SolveRateWithoutSolution);

static void BM_SolvePayment360(benchmark::State& state) {
    const TvmRegisters registers{360, 12, 6.5, 200000, 0, 0};
    for (auto _ : state) {
        double pmt = 0.0;
        benchmark::DoNotOptimize(SolveTvm(registers, kTvmPayment, false, pmt));
        benchmark::DoNotOptimize(pmt);
    }
}
BENCHMARK(BM_SolvePayment360);
