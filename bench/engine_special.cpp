// The special and money functions through the dispatcher: each iteration pushes the
// arguments, runs the function by its code and pops the result.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/a_stack.h"
#include "engine/function_table.h"

namespace {

constexpr int kFactorial = FunctionCodeOf("!"), kGamma = FunctionCodeOf("Gamma");
constexpr int kPsi = FunctionCodeOf("Psi"), kIsPrime = FunctionCodeOf("IsPrime");
constexpr int kSum = FunctionCodeOf("Sum"), kPMT = FunctionCodeOf("PMT");

void BM_Call(benchmark::State& state, int code, std::vector<atom> args) {
    AStack stack;
    for (auto _ : state) {
        for (const atom& a : args)
            stack.Push(a);
        if (!stack.Function(code)) state.SkipWithError("the function failed");
        benchmark::DoNotOptimize(stack.Pop());
    }
}
BENCHMARK_CAPTURE(BM_Call, GammaReal, kGamma, {atom(7.3)});
BENCHMARK_CAPTURE(BM_Call, GammaRealNegative, kGamma, {atom(-12.7)});
BENCHMARK_CAPTURE(BM_Call, GammaComplex, kGamma, {atom(Complex(-2.5, 1.5))});
BENCHMARK_CAPTURE(BM_Call, PsiReal, kPsi, {atom(3.3)});
BENCHMARK_CAPTURE(BM_Call, PsiComplex, kPsi, {atom(Complex(0.5, 2.0))});
BENCHMARK_CAPTURE(BM_Call, Factorial170, kFactorial, {atom(170.0)});
BENCHMARK_CAPTURE(BM_Call, IsPrime, kIsPrime, {atom(int32_t{65521})});
BENCHMARK_CAPTURE(BM_Call, PMT, kPMT, {atom(360.0), atom(0.5), atom(100000.0), atom(0.0)});

// "Sum" over 1000 stack levels; refilling the stack is left out of the time.
void BM_SumOf1000Levels(benchmark::State& state) {
    AStack stack;
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 0; k < 1000; ++k)
            stack.Push(atom(static_cast<double>(k)));
        state.ResumeTiming();
        if (!stack.Function(kSum)) state.SkipWithError("Sum failed");
        state.PauseTiming();
        stack.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SumOf1000Levels);

}  // namespace
