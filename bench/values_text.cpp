// Reading and printing the scalar kinds: the path of every RPN word and every display line.
#include <benchmark/benchmark.h>

#include "values/atom.h"
#include "values/value_text.h"

namespace {

// Each iteration reads the whole text from the start, so the time covers recognising the kind as
// well as converting it.
void ReadText(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        atom cell = ValueFromText(text);
        benchmark::DoNotOptimize(cell);
    }
}

void PrintValue(benchmark::State& state, const atom& cell) {
    for (auto _ : state) {
        CalcString text = cell.Print(6);
        benchmark::DoNotOptimize(text);
    }
}

// Print uses the given precision, so the text read back is whatever that precision produces.
void RoundTrip(benchmark::State& state, const atom& cell, int precision) {
    for (auto _ : state) {
        atom back = ValueFromText(cell.Print(precision));
        benchmark::DoNotOptimize(back);
    }
}

}  // namespace

BENCHMARK_CAPTURE(ReadText, int_decimal, "123456");  // reads as a DOUBLE, as the Part says
BENCHMARK_CAPTURE(ReadText, int_hex, "#h7FFFABCD");
BENCHMARK_CAPTURE(ReadText, double_plain, "12345.678901");
BENCHMARK_CAPTURE(ReadText, double_exponent, "6.02214076e23");
BENCHMARK_CAPTURE(ReadText, complex, "(1.5;-2.25i)");
// The quotes are part of the text, as a string is written on the input line.
BENCHMARK_CAPTURE(ReadText, string, "\"hello, world\"");

BENCHMARK_CAPTURE(PrintValue, int_decimal, atom(int32_t{123456}));
// FORMAT_HEX sends the print through the hex path instead of the decimal one.
BENCHMARK_CAPTURE(PrintValue, int_hex, atom(int32_t{0x7FFFABCD}, atom::FORMAT_HEX));
BENCHMARK_CAPTURE(PrintValue, double_plain, atom(12345.678901));
BENCHMARK_CAPTURE(PrintValue, double_exponent, atom(6.02214076e23, atom::FORMAT_EXP));
// Two doubles with a format build the complex value, matching the complex text read above.
BENCHMARK_CAPTURE(PrintValue, complex, atom(1.5, -2.25, atom::FORMAT_DEC));
BENCHMARK_CAPTURE(PrintValue, string, atom("\"hello, world\""));

BENCHMARK_CAPTURE(RoundTrip, double_plain, atom(12345.678901), 6);
// The exponent case prints with precision 10 where the plain one uses 6.
BENCHMARK_CAPTURE(RoundTrip, double_exponent, atom(6.02214076e23, atom::FORMAT_EXP), 10);
