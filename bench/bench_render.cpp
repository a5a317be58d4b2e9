// Cost of rendering one frame offscreen at phone resolution (1080 x 2400) through
// the desktop renderer: the start state with clouds across the sky.
#include <benchmark/benchmark.h>

#include "harness/app.h"

namespace {

void BM_Render_StartState_Phone(benchmark::State& state) {
    harness::App app(offscreen::phone(), 3);
    app.run(600); // ten seconds of frames
    int w = 0, h = 0;
    for (auto _ : state) {
        auto pixels = app.host().render(app.frame(), w, h);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_Render_StartState_Phone)->Unit(benchmark::kMillisecond);

// The same frame while the game runs on: clouds move, so textures are reused at new places.
void BM_Render_StartState_Phone_Moving(benchmark::State& state) {
    harness::App app(offscreen::phone(), 3);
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
BENCHMARK(BM_Render_StartState_Phone_Moving)->Unit(benchmark::kMillisecond);

} // namespace
