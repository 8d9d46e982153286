/*
 * Times two common CalcString paths: a real number turned into text and read back, and a search
 * for a function name followed by taking out and uppercasing part of the line.
 */
#include <benchmark/benchmark.h>

#include "support/calc_string.h"

static void BM_FromRealAndBack(benchmark::State& state) {
    double x = 12345.6789;
    for (auto _ : state) {
        CalcString text = CalcString::FromReal(x);
        benchmark::DoNotOptimize(text.ToReal());
    }
}
BENCHMARK(BM_FromRealAndBack);

static void BM_FindAndSub(benchmark::State& state) {
    const CalcString line("Sin(X)+Cos(Y)*Sqrt(2;3)+Gamma(4.5)");
    for (auto _ : state) {
        int at = line.Find("Sqrt");
        benchmark::DoNotOptimize(line.Sub(at, 8).Upper());
    }
}
BENCHMARK(BM_FindAndSub);
