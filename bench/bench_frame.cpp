// Cost of one frame's logic (countdowns, step, movement, both draw passes
// building the draw list), without rendering.
#include <benchmark/benchmark.h>

#include "harness/app.h"

namespace {

void BM_FrameLogic_StartState(benchmark::State& state) {
    harness::App app(offscreen::phone(), 3);
    app.run(600); // ten seconds: clouds across the sky
    for (auto _ : state) {
        app.run();
        benchmark::DoNotOptimize(app.frame().items.size());
    }
}
BENCHMARK(BM_FrameLogic_StartState)->Unit(benchmark::kMicrosecond);

} // namespace
