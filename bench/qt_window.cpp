// The calculator's window on the offscreen platform: a key press until the window has
// been repainted with the key drawn pressed (the core asks for that repaint at once, so
// the whole way from the Qt key event through the key table, the core and the paint is
// measured), and one full paint of the window. The aim for the first: under 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <memory>

#include "shell/calc_application.h"
#include "shell/qt/qt_host.h"

namespace {

struct Calculator {
    Calculator() {
        settings.programFolder = ORVEL_SOURCE_DIR;
        settings.paths = DesktopPathsFrom("/nonexistent", nullptr, nullptr, nullptr, nullptr);
        host = std::make_unique<QtHost>(settings);
        app = std::make_unique<CalcApplication>(*host);
        host->Attach(app.get());
        ok = app->LoadSkin(ORVEL_SOURCE_DIR "/Skins/Default").Ok();
        if (ok) app->Start(0, 0);
        QCoreApplication::processEvents();
    }
    ~Calculator() { host->Attach(nullptr); }
    QtHostSettings settings;
    std::unique_ptr<QtHost> host;
    std::unique_ptr<CalcApplication> app;
    bool ok = false;
};

QApplication& Application() {
    static int argc = 1;
    static char name[] = "bench_qt_window";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    return *application;
}

void BM_KeyPressToRepaint(benchmark::State& state) {
    Application();
    Calculator calculator;
    if (!calculator.ok) {
        state.SkipWithError("the default skin does not load");
        return;
    }
    // Digits typed one after another: each press first finishes the key before it.
    const int keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_Plus};
    int k = 0;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, keys[k++ % 4], Qt::NoModifier);
        QApplication::sendEvent(&calculator.host->Window(), &press);
        benchmark::DoNotOptimize(calculator.app->PressedButton());
    }
}
BENCHMARK(BM_KeyPressToRepaint)->Unit(benchmark::kMicrosecond);

void BM_FullPaint(benchmark::State& state) {
    Application();
    Calculator calculator;
    if (!calculator.ok) {
        state.SkipWithError("the default skin does not load");
        return;
    }
    for (auto _ : state)
        calculator.host->Window().repaint();
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
