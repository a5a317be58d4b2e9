// Cost of rendering one frame offscreen at phone resolution (1080 x 2400) through
// the desktop renderer: the main menu with clouds across the sky.
#include <benchmark/benchmark.h>

#include "harness/app.h"
#include "harness/menu.h"

namespace {

void BM_Render_MainMenu_Phone(benchmark::State& state) {
    harness::App app(offscreen::phone(), 3);
    harness::to_main_menu(app);
    app.run(600); // ten seconds on the menu: clouds across the sky
    int w = 0, h = 0;
    for (auto _ : state) {
        auto pixels = app.host().render(app.frame(), w, h);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_Render_MainMenu_Phone)->Unit(benchmark::kMillisecond);

// The same frame while the game runs on: clouds move, so textures are reused at new places.
void BM_Render_MainMenu_Phone_Moving(benchmark::State& state) {
    harness::App app(offscreen::phone(), 3);
    harness::to_main_menu(app);
    app.run(600);
    int w = 0, h = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.run();
        state.ResumeTiming();
        auto pixels = app.host().render(app.frame(), w, h);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_Render_MainMenu_Phone_Moving)->Unit(benchmark::kMillisecond);

} // namespace
