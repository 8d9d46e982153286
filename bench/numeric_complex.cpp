// Complex elementary functions and vector products, one call per iteration.
#include <benchmark/benchmark.h>

#include "numeric/complex_functions.h"
#include "numeric/cvector.h"

namespace {

// A point off every axis, so that no shortcut applies.
const Complex kPoint(0.7, -1.3);

// BENCHMARK_CAPTURE supplies f for each benchmark; the parameter's type selects the overload of
// Exp, Ln and the others that takes and returns a Complex.
void BM_ComplexFunction(benchmark::State& state, Complex (*f)(const Complex&)) {
    Complex z = kPoint;
    for (auto _ : state) {
        // Marking z as possibly changed on each iteration stops the compiler from computing f(z)
        // once and reusing the result.
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(f(z));
    }
}
BENCHMARK_CAPTURE(BM_ComplexFunction, Exp, Exp);
BENCHMARK_CAPTURE(BM_ComplexFunction, Ln, Ln);
BENCHMARK_CAPTURE(BM_ComplexFunction, Sqrt, Sqrt);
BENCHMARK_CAPTURE(BM_ComplexFunction, Sin, Sin);
BENCHMARK_CAPTURE(BM_ComplexFunction, Tan, Tan);
BENCHMARK_CAPTURE(BM_ComplexFunction, ASin, ASin);
BENCHMARK_CAPTURE(BM_ComplexFunction, ATan, ATan);
BENCHMARK_CAPTURE(BM_ComplexFunction, ACosH, ACosH);
BENCHMARK_CAPTURE(BM_ComplexFunction, ASec, ASec);

void BM_ComplexPower(benchmark::State& state) {
    Complex a = kPoint;
    const Complex b(2.5, 0.5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(Pow(a, b));
    }
}
BENCHMARK(BM_ComplexPower);

void BM_ComplexDivision(benchmark::State& state) {
    Complex a = kPoint;
    const Complex b(-2.5, 0.75);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a / b);
    }
}
BENCHMARK(BM_ComplexDivision);

void BM_VectorDot(benchmark::State& state) {
    // Mixed real and complex entries, three of each so that Cross, a three-dimensional product,
    // accepts them.
    const CVector a{1.5, -2, 3.25};
    const CVector b{Complex(0.5, 1), 4, -1};
    for (auto _ : state)
        benchmark::DoNotOptimize(Dot(a, b));
}
BENCHMARK(BM_VectorDot);

void BM_VectorCross(benchmark::State& state) {
    const CVector a{1.5, -2, 3.25};
    const CVector b{Complex(0.5, 1), 4, -1};
    for (auto _ : state)
        benchmark::DoNotOptimize(Cross(a, b));
}
BENCHMARK(BM_VectorCross);

// Vectors of range(0) entries, 1000 as registered; entry k is a = (k/2, 1) and b = (1, -k/4), so k
// = 2 gives a = 1+i and b = 1-0.5i.
void BM_VectorDotLong(benchmark::State& state) {
    CVector a(static_cast<int>(state.range(0)));
    CVector b(static_cast<int>(state.range(0)));
    for (int k = 0; k < a.Size(); ++k) {
        a.Set(k, {k * 0.5, 1});
        b.Set(k, {1, -k * 0.25});
    }
    // The filling happens before this loop, so only Dot is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(Dot(a, b));
    // One item per element pair, so the report gives pairs per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VectorDotLong)->Arg(1000);

// Each iteration writes v as text and parses it back into a new vector, timing both directions;
// the entries mix complex, negative fractional and large real values.
void BM_VectorTextRoundTrip(benchmark::State& state) {
    const CVector v{Complex(1, 2), -0.125, 12345.5, Complex(0, -3)};
    for (auto _ : state) {
        CVector back;
        benchmark::DoNotOptimize(back.Parse(v.ToText(12).view()));
    }
}
BENCHMARK(BM_VectorTextRoundTrip);

}  // namespace
