// Cost of one frame's logic (countdowns, step, movement, both draw passes
// building the draw list), without rendering.
#include <benchmark/benchmark.h>

#include "harness/app.h"
#include "harness/menu.h"
#include "platform/common/repaint.h"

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

// A frame of the still lock question as the browser host runs it: the logic,
// then the repaint plan that finds nothing changed (so nothing is drawn).
void BM_Frame_StillLockQuestion(benchmark::State& state) {
    harness::App app(offscreen::phone(), 3);
    app.run_until_menu(rt::Value("Parent"));
    app.run(120);
    damage::RepaintPlanner planner;
    const auto measure = [&app](rt::FontId f, std::string_view t) { return app.host().measure_text(f, t); };
    for (auto _ : state) {
        app.run();
        benchmark::DoNotOptimize(planner.plan(app.frame(), 1, app.runtime().assets(), measure));
    }
}
BENCHMARK(BM_Frame_StillLockQuestion)->Unit(benchmark::kMicrosecond);

} // namespace
