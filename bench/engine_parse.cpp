// Parse plus Calculate of typical algebraic lines, on an engine set up like the
// application's. Each iteration is one line; the result is popped so the stack stays small.
#include <benchmark/benchmark.h>

#include "engine/calc_engine.h"

namespace {

// The application's settings, as a default engine has them.
using Engine = CalcEngine;

void RunLine(benchmark::State& state, const char* line) {
    Engine e;
    const CalcString text(line);
    if (!e.interpreter.Parse(text) || !e.interpreter.Calculate(true)) {
        state.SkipWithError(e.interpreter.GetErrorMessage().c_str());
        return;
    }
    for (auto _ : state) {
        e.interpreter.Parse(text);
        e.interpreter.Calculate(true);
        benchmark::DoNotOptimize(e.interpreter.GetResult());
    }
}

void BM_SumOfProducts(benchmark::State& state) {
    RunLine(state, "2*3+4*5-6*7+8/2");
}
BENCHMARK(BM_SumOfProducts);

void BM_Precedence(benchmark::State& state) {
    RunLine(state, "-2^2+3(4+1)-8/4/2+2X");
}
BENCHMARK(BM_Precedence);

void BM_NestedFunctions(benchmark::State& state) {
    RunLine(state, "Sqrt(Abs(Sin(Pi/6)-Cos(Pi/3))+2^0.5)");
}
BENCHMARK(BM_NestedFunctions);

void BM_Measures(benchmark::State& state) {
    RunLine(state, "5_km*2+300_m-(1_m)*4");
}
BENCHMARK(BM_Measures);

void BM_Complex(benchmark::State& state) {
    RunLine(state, "(1;2)*(3;-1)+2i");
}
BENCHMARK(BM_Complex);

void BM_Symbolic(benchmark::State& state) {
    RunLine(state, "x*2+y^2");
}
BENCHMARK(BM_Symbolic);

// Parse alone, for comparison.
void BM_ParseOnly(benchmark::State& state) {
    Engine e;
    const CalcString text("2*3+4*5-6*7+8/2");
    for (auto _ : state)
        benchmark::DoNotOptimize(e.interpreter.Parse(text));
}
BENCHMARK(BM_ParseOnly);

}  // namespace
