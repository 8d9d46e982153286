// One call of each family of the function library through the dispatcher: the arguments
// are pushed, the function runs by its code, the result is popped.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/a_stack.h"
#include "engine/function_table.h"
#include "values/value_text.h"

namespace {

// Times one dispatcher call per iteration on a single stack built before the loop: the arguments
// are pushed in order, the function runs by its code and the value it leaves is popped, so a call
// that balances leaves the stack empty for the next iteration.
void RunCalls(benchmark::State& state, int code, const std::vector<atom>& args,
              AngleMode angleMode = AngleMode::Radians) {
    AStack stack;
    // Set once before timing; BM_SinDegrees passes Degrees, and every other benchmark here keeps
    // the Radians default.
    stack.SetAngleMode(angleMode);
    for (auto _ : state) {
        for (const atom& a : args)
            stack.Push(a);
        const bool ok = stack.Function(code);
        benchmark::DoNotOptimize(ok);
        // Popping keeps the result from piling up on the stack, and DoNotOptimize keeps the
        // compiler from dropping the call and the pop.
        benchmark::DoNotOptimize(stack.Pop());
    }
    // Checked once after all iterations: a value left behind or a nonzero error code marks the run
    // as failed, though the failing calls were still timed.
    if (!stack.IsEmpty() || stack.GetErrorCode() != 0) state.SkipWithError("the call failed");
}

void BM_AddReals(benchmark::State& state) {
    RunCalls(state, FunctionCodeOf("+"), {atom(1.5), atom(2.25)});
}
BENCHMARK(BM_AddReals);

void BM_DivideIntegers(benchmark::State& state) {
    RunCalls(state, FunctionCodeOf("/"), {atom(int32_t{7}), atom(int32_t{2})});
}
BENCHMARK(BM_DivideIntegers);

void BM_MultiplyComplex(benchmark::State& state) {
    RunCalls(state, FunctionCodeOf("*"), {atom(Complex(1, 2)), atom(Complex(3, -4))});
}
BENCHMARK(BM_MultiplyComplex);

void BM_ComposeSymbolic(benchmark::State& state) {
    RunCalls(state, FunctionCodeOf("+"), {ValueFromText("'x+1'"), atom(2.0)});
}
BENCHMARK(BM_ComposeSymbolic);

void BM_SinRadians(benchmark::State& state) {
    RunCalls(state, FunctionCodeOf("Sin"), {atom(0.7)});
}
BENCHMARK(BM_SinRadians);

void BM_SinDegrees(benchmark::State& state) {
    RunCalls(state, FunctionCodeOf("Sin"), {atom(30.0)}, AngleMode::Degrees);
}
BENCHMARK(BM_SinDegrees);

void BM_ASinOutsideTheRealDomain(benchmark::State& state) {
    // 2.0 lies outside [-1, 1], where arcsine has no real value, so this times the path the
    // function takes for an argument off the real domain.
    RunCalls(state, FunctionCodeOf("ASin"), {atom(2.0)});
}
BENCHMARK(BM_ASinOutsideTheRealDomain);

void BM_ComplexASin(benchmark::State& state) {
    RunCalls(state, FunctionCodeOf("ASin"), {atom(Complex(0.5, 1.5))});
}
BENCHMARK(BM_ComplexASin);

void BM_ComplexLn(benchmark::State& state) {
    RunCalls(state, FunctionCodeOf("Ln"), {atom(Complex(-2, 1))});
}
BENCHMARK(BM_ComplexLn);

void BM_ComplexAbs(benchmark::State& state) {
    RunCalls(state, FunctionCodeOf("Abs"), {atom(Complex(3, 4))});
}
BENCHMARK(BM_ComplexAbs);

void BM_ConvertUnits(benchmark::State& state) {
    RunCalls(state, FunctionCodeOf("Conv"), {ValueFromText("100_km/h"), ValueFromText("1_mph")});
}
BENCHMARK(BM_ConvertUnits);

void BM_ConvertTemperature(benchmark::State& state) {
    // Each literal is split so that "C" is not read as one more hex digit of the escape before it.
    RunCalls(state, FunctionCodeOf("Conv"),
             {ValueFromText("25_\xB0"
                            "C"),
              ValueFromText("1_\xB0"
                            "F")});
}
BENCHMARK(BM_ConvertTemperature);

void BM_DotProduct(benchmark::State& state) {
    RunCalls(state, FunctionCodeOf("Dot"), {ValueFromText("[1 2 3]"), ValueFromText("[4 5 6]")});
}
BENCHMARK(BM_DotProduct);

}  // namespace
