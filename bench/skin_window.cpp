// Composition of the whole window image: background, one button drawn pressed, the LCD
// copied in. Uses the default skin in Skins/Default when it loads, else a synthetic skin
// of a typical size (400 x 640 with a 360 x 200 LCD).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "skin/pressed_look.h"
#include "skin/skin_loader.h"
#include "skin/window_image.h"

namespace {

// Owns everything one benchmark draws: the loaded or synthetic skin, its LCD, and a spare button
// used only when the default skin fails. pressed points either into skin.buttons or at synthetic,
// which is why MakeFixture hands the fixture out through a unique_ptr: the object never moves, so
// that pointer stays valid for the benchmark's life.
struct Fixture {
    Skin skin;
    LcdDisplay lcd;
    SkinButton synthetic;
    const SkinButton* pressed = nullptr;
    bool is_default = false;
};

std::unique_ptr<Fixture> MakeFixture() {
    auto f = std::make_unique<Fixture>();
    const CalcString folder = CalcString(ORVEL_SOURCE_DIR) + "/Skins/Default";
    // A skin that loads with no buttons counts as a failure too, since the search below starts
    // from At(0).
    if (LoadSkin(folder, f->skin, f->lcd).Ok() && f->skin.buttons.Count() > 0) {
        f->is_default = true;
        // The costliest look: a glow button if there is one, else the largest button.
        auto cost = [](const SkinButton& b) {
            // Any light map adds 1000000, so a glow button wins over any plain one smaller than a
            // million pixels: a 60 x 36 glow button costs 1002160, a 200 x 100 plain one 20000.
            return (b.lightMap.IsEmpty() ? 0 : 1000000) + b.width * b.height;
        };
        f->pressed = &f->skin.buttons.At(0);
        for (int i = 1; i < f->skin.buttons.Count(); ++i) {
            const SkinButton& b = f->skin.buttons.At(i);
            // Only a strictly greater cost replaces the choice, so of equal buttons the earliest
            // is kept.
            if (cost(b) > cost(*f->pressed)) f->pressed = &b;
        }
    } else {
        f->skin.background.Create(400, 640, MakeColour(60, 70, 90));
        f->lcd.SetRect(20, 40, 360, 200);
        f->lcd.SetUpRowSize(12);
        f->lcd.SetDownRowSize(14);
        f->lcd.SetFontPaths("normal", "small");
        std::vector<CalcString> messages;
        // Blank font images and an empty message list give an LCD that works without reading any
        // font files.
        f->lcd.CreateWithFontImages(Image(128, 256, kWhite), Image(96, 128, kWhite), messages);
        f->lcd.CreateStatusSlots();
        f->synthetic.left = 100;
        f->synthetic.top = 400;
        f->synthetic.width = 60;
        f->synthetic.height = 36;
        f->synthetic.kind = kButtonGlow;
        // The light map has the button's own 60 x 36 size.
        f->synthetic.lightMap = ComputeLightMap(60, 36);
        f->pressed = &f->synthetic;
    }
    // Both branches end here, so the LCD copied into the window is the same cleared one whichever
    // skin is used.
    f->lcd.Clear();
    return f;
}

void BM_ComposeWindowImage(benchmark::State& state) {
    const auto f = MakeFixture();
    Image window;
    for (auto _ : state) {
        ComposeWindowImage(window, f->skin.background, f->pressed, f->lcd);
        benchmark::DoNotOptimize(window.Row(0));
    }
    // The label reports which skin was measured and its size, since the two branches are not
    // comparable.
    state.SetLabel((f->is_default ? "default skin " : "synthetic skin ") +
                   std::to_string(f->skin.Width()) + "x" + std::to_string(f->skin.Height()));
}
BENCHMARK(BM_ComposeWindowImage)->Unit(benchmark::kMicrosecond);

void BM_PressAndReleaseButton(benchmark::State& state) {
    const auto f = MakeFixture();
    // The window starts as a copy of the background, and each iteration pairs a press with a
    // release on the same button.
    Image window = f->skin.background;
    for (auto _ : state) {
        DrawButtonPressed(window, f->skin.background, *f->pressed);
        DrawButtonReleased(window, f->skin.background, *f->pressed);
        benchmark::DoNotOptimize(window.Row(0));
    }
    state.SetLabel("kind " + std::to_string(f->pressed->kind) + ", " +
                   std::to_string(f->pressed->width) + "x" + std::to_string(f->pressed->height));
}
BENCHMARK(BM_PressAndReleaseButton)->Unit(benchmark::kMicrosecond);

}  // namespace
