// Cost of one frame's logic (countdowns, step, movement, both draw passes
// building the draw list), without rendering.
#include <benchmark/benchmark.h>

#include "harness/app.h"
#include "harness/menu.h"

namespace {

void BM_FrameLogic_MainMenu(benchmark::State& state) {
    harness::App app(offscreen::phone(), 3);
    harness::to_main_menu(app);
    app.run(600); // ten seconds on the menu: clouds across the sky
    for (auto _ : state) {
        app.run();
        benchmark::DoNotOptimize(app.frame().items.size());
    }
}
BENCHMARK(BM_FrameLogic_MainMenu)->Unit(benchmark::kMicrosecond);

} // namespace
