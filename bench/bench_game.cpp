// Cost of one frame's logic on the busiest single-player screen: the time run
// in the Write style (top bar, seconds line, question, twelve keys, clouds).
#include <benchmark/benchmark.h>

#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "game/core/questions.h"
#include "harness/game_play.h"
#include "runtime/audio.h"
#include "shell/global.h"

namespace {

// Starts the time run in a style.
void start_time_run(harness::App& app, const char* style) {
    harness::press(app, style);
    harness::press(app, "Time run");
    harness::press(app, "Start");
}

void BM_FrameLogic_TimeRunKeypad(benchmark::State& state) {
    harness::App app(offscreen::phone(), 3);
    game_main& gm = harness::enter_game(app);
    start_time_run(app, "Write");
    harness::type(app, "12");
    app.run(300); // clouds across the sky
    for (auto _ : state) {
        gm.GTime = gm.GTimePar; // the course never runs out while measured
        app.run();
        benchmark::DoNotOptimize(app.frame().items.size());
    }
    if (gm.GMenu != screen_time_run || gm.Style != 2) state.SkipWithError("not on the time run's keypad");
}
BENCHMARK(BM_FrameLogic_TimeRunKeypad)->Unit(benchmark::kMicrosecond);

// The same screen rendered at phone resolution offscreen, for comparison with the logic alone.
void BM_RenderedFrame_TimeRunKeypad(benchmark::State& state) {
    harness::App app(offscreen::phone(), 3);
    game_main& gm = harness::enter_game(app);
    start_time_run(app, "Write");
    app.run(300);
    for (auto _ : state) {
        gm.GTime = gm.GTimePar;
        app.run();
        int w = 0, h = 0;
        benchmark::DoNotOptimize(app.host().render(app.frame(), w, h).data());
    }
}
BENCHMARK(BM_RenderedFrame_TimeRunKeypad)->Unit(benchmark::kMillisecond);

} // namespace

// A new question every frame on the time run, read aloud by libespeak-ng on
// its worker (range 1) or not (0): what the frame loop pays for speech.
void BM_FrameLogic_NewQuestionEachFrame(benchmark::State& state) {
    offscreen::DeviceSpec device = offscreen::phone();
    device.espeak = true;
    harness::App app(device, 3);
    game_main& gm = harness::enter_game(app);
    global.Read_aloud = static_cast<int>(state.range(0));
    start_time_run(app, "Choice");
    app.run(300);
    for (auto _ : state) {
        gm.GTime = gm.GTimePar;
        sc_hint_offers(gm); // the same factors, a new question
        app.run();
        benchmark::DoNotOptimize(app.frame().items.size());
    }
    if (state.range(0) == 1 && rt::speech_said().empty()) state.SkipWithError("nothing was spoken");
    state.SetLabel(state.range(0) ? "read aloud" : "silent");
}
BENCHMARK(BM_FrameLogic_NewQuestionEachFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
