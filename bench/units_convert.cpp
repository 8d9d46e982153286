/*
 * Times measures with units: conversions between units of speed, energy and temperature, the
 * product of two measures, and a measure written as text and read back. Only the work inside each
 * loop is timed, so a unit parsed before the loop costs nothing, and one parsed inside is part of
 * the figure.
 */
#include <benchmark/benchmark.h>

#include "units/measure.h"
#include "units/measure_arith.h"
#include "units/unit_conversion.h"

static void BM_ConvertParsedUnits(benchmark::State& state) {
    const measure m(100, "km/h");
    // The target is parsed once, outside the loop, so only the conversion itself is timed; the
    // next benchmark parses inside the loop for comparison.
    const unitexpr target = unitexpr::Parse("mph");
    for (auto _ : state) {
        // A fresh out for each iteration, so no conversion starts from the last one's result.
        measure out;
        benchmark::DoNotOptimize(ConvertMeasure(m, target, out));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ConvertParsedUnits);

// As the converter screen and "Conv" do: both units from text, then the conversion.
static void BM_ConvertFromUnitText(benchmark::State& state) {
    for (auto _ : state) {
        // Building m inside the loop puts the parsing of its unit text into the time as well.
        const measure m(1, "kW*h");
        measure out;
        benchmark::DoNotOptimize(ConvertMeasure(m, unitexpr::Parse("hp*min"), out));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ConvertFromUnitText);

static void BM_TemperatureConversion(benchmark::State& state) {
    // The literal is split after the escape because a hex escape takes every hex digit after it,
    // and C is one.
    const measure m(25,
                    "\xB0"
                    "C");
    const unitexpr target = unitexpr::Parse(
        "\xB0"
        "F");
    for (auto _ : state) {
        measure out;
        benchmark::DoNotOptimize(ConvertMeasure(m, target, out));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_TemperatureConversion);

static void BM_MeasureProduct(benchmark::State& state) {
    const measure a(2, "kg*m/s^2");
    // The two factors have different units, so the product combines them into one compound unit.
    const measure b(3, "m");
    for (auto _ : state) {
        measure out;
        benchmark::DoNotOptimize(MeasureProduct(a, b, out));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_MeasureProduct);

static void BM_MeasureProductSameDimension(benchmark::State& state) {
    const measure a(1, "m");
    // Both factors are lengths in different units, the case the name sets apart from the previous
    // benchmark.
    const measure b(1, "ft");
    for (auto _ : state) {
        measure out;
        benchmark::DoNotOptimize(MeasureProduct(a, b, out));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_MeasureProductSameDimension);

static void BM_MeasureTextRoundTrip(benchmark::State& state) {
    const measure m(9.80665, "kg*m^2/A*s^3");
    for (auto _ : state) {
        const CalcString text = m.ToText(6);
        // text stays alive across the call, so the view handed to FromText is valid while it
        // reads.
        benchmark::DoNotOptimize(measure::FromText(text.view()));
    }
}
BENCHMARK(BM_MeasureTextRoundTrip);
