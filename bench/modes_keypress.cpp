// One key press from the port's entry points to a composed window image, in each working
// mode: a click on a skin button (OnMouseDown, the paint of the pressed look, OnMouseUp,
// the paint of the result), with the default skin and the standard screens. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for the medians.
//
//   RpnNegate     RPN, eight levels on the stack, the sign key negates level 1 (the
//                 dispatcher, an undo step and eight printed levels)
//   RpnDigit      RPN, the same stack, a digit typed then taken back with Backspace
//   AlgSign       ALG, eight history rows, the sign key on a typed number
//   AlgEvaluate   ALG, eight history rows, Enter on "SIN(30)+2*3" (parse, evaluate, print)

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "modes/calc_alg.h"
#include "modes/input_line.h"
#include "shell/calc_application.h"
#include "shell/key_script.h"
#include "shell/scripted_host.h"
#include "shell/standard_screens.h"
#include "skin/button_action_table.h"

namespace {

struct Calculator {
    ScriptedHost host;
    CalcApplication app{host};
    bool ok = false;

    Calculator() {
        host.Attach(&app);
        ok = app.LoadSkin(ORVEL_SOURCE_DIR "/Skins/Default").Ok();
        if (!ok) return;
        InstallStandardScreens(app);
        app.Start(0, 0);
        host.QueueAdvance(kAboutMilliseconds);
        host.Run();
    }

    void Script(const std::string& script) {
        std::string word;
        std::string error;
        for (std::size_t i = 0; i <= script.size(); ++i) {
            if (i == script.size() || script[i] == ' ') {
                if (!word.empty()) QueueScriptWord(word, app, host, error);
                word.clear();
            } else {
                word += script[i];
            }
        }
        host.Run();
    }

    // One click on the button whose normal action is name, painted as a port would.
    void Click(const SkinButton& b) {
        const int x = b.left + b.width / 2;
        const int y = b.top + b.height / 2;
        app.OnMouseDown(x, y);
        app.OnPaint();
        app.OnMouseUp(x, y);
        app.OnPaint();
    }
    const SkinButton& Button(const char* name) const {
        return *app.Buttons().ByAction(ButtonActionCode(name));
    }
};

constexpr const char* kEightLevels =
    "btn1 btnEnter btn2 btnEnter btn3 btnEnter type:4.5 btnEnter type:0.25 btnEnter "
    "btn7 btnEnter btn8 btnEnter type:123456.75 btnEnter";
constexpr const char* kEightRows =
    "code:184 type:1+2 btnEnter type:2^10 btnEnter type:SQRT(2) btnEnter type:7/3 btnEnter";

void BM_RpnNegate(benchmark::State& state) {
    Calculator c;
    if (!c.ok) return state.SkipWithError("default skin not found");
    c.Script(kEightLevels);
    const SkinButton& sign = c.Button("btnNeg");
    for (auto _ : state) {
        c.Click(sign);
        benchmark::DoNotOptimize(c.app.WindowImage().Pixels().data());
    }
}
BENCHMARK(BM_RpnNegate)->Unit(benchmark::kMicrosecond);

void BM_RpnDigit(benchmark::State& state) {
    Calculator c;
    if (!c.ok) return state.SkipWithError("default skin not found");
    c.Script(kEightLevels);
    const SkinButton& five = c.Button("btn5");
    const SkinButton& back = c.Button("btnBackSpace");
    for (auto _ : state) {
        c.Click(five);
        c.Click(back);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_RpnDigit)->Unit(benchmark::kMicrosecond);

void BM_AlgSign(benchmark::State& state) {
    Calculator c;
    if (!c.ok) return state.SkipWithError("default skin not found");
    c.Script(kEightRows);
    c.Script("type:12345");
    const SkinButton& sign = c.Button("btnNeg");
    for (auto _ : state) {
        c.Click(sign);
        benchmark::DoNotOptimize(c.app.WindowImage().Pixels().data());
    }
}
BENCHMARK(BM_AlgSign)->Unit(benchmark::kMicrosecond);

void BM_AlgEvaluate(benchmark::State& state) {
    Calculator c;
    if (!c.ok) return state.SkipWithError("default skin not found");
    c.Script(kEightRows);
    const SkinButton& enter = c.Button("btnEnter");
    InputLine& line = c.app.SharedInputLine();
    const CalcString entry = "SIN(30)+2*3";
    for (auto _ : state) {
        state.PauseTiming();
        line.SetText(entry);
        state.ResumeTiming();
        c.Click(enter);
        benchmark::DoNotOptimize(c.app.WindowImage().Pixels().data());
    }
}
BENCHMARK(BM_AlgEvaluate)->Unit(benchmark::kMicrosecond);

}  // namespace
