// Menus on the default skin over a working mode, on the scripted host: a press of the Down
// button from the port's mouse entry points to the composed window image while the
// catalogue is open, and opening, painting and cancelling the catalogue.
#include <benchmark/benchmark.h>

#include "modes/screen_codes.h"
#include "shell/calc_application.h"
#include "shell/scripted_host.h"
#include "shell/standard_screens.h"

namespace {

struct Bench {
    Bench() {
        host.Attach(&app);
        ok = app.LoadSkin(ORVEL_SOURCE_DIR "/Skins/Default").Ok();
        if (!ok) return;
        InstallAllScreens(app);
        app.Start(0, 0);
        host.QueueAdvance(kAboutMilliseconds);
        host.Run();
    }
    void Dispatch(ActionCode code) {
        ActionCode c = code;
        app.HandleAction(c);
    }
    ScriptedHost host;
    CalcApplication app{host};
    bool ok = false;
};

void BM_PressDownInTheOpenCatalogue(benchmark::State& state) {
    Bench b;
    if (!b.ok) {
        state.SkipWithError("the default skin did not load");
        return;
    }
    const SkinButton* down = b.app.Buttons().ByAction(ActionCodeOf("btnDown"));
    if (!down) {
        state.SkipWithError("the skin has no Down button");
        return;
    }
    const int x = down->left + down->width / 2;
    const int y = down->top + down->height / 2;
    b.host.QueueCall([&] { b.Dispatch(ActionCodeOf("btnCat")); });
    // Runs inside the catalogue's modal loop.
    b.host.QueueCall([&] {
        for (auto _ : state) {
            b.app.OnMouseDown(x, y);
            b.app.OnMouseUp(x, y);
            b.app.OnPaint();
        }
        b.Dispatch(kCodeCancel);
    });
    b.host.Run();
}
BENCHMARK(BM_PressDownInTheOpenCatalogue);

void BM_OpenPaintAndCancelTheCatalogue(benchmark::State& state) {
    Bench b;
    if (!b.ok) {
        state.SkipWithError("the default skin did not load");
        return;
    }
    for (auto _ : state) {
        // The catalogue's loop paints it, then takes the CANCL waiting for it.
        b.host.QueueCall([&] { b.Dispatch(kCodeCancel); });
        b.Dispatch(ActionCodeOf("btnCat"));
    }
}
BENCHMARK(BM_OpenPaintAndCancelTheCatalogue);

}  // namespace
