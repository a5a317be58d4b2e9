// Start-up to the first drawn frame on a phone: boot the application, run one
// frame, render it (fonts and images are loaded and rasterised on the way).
#include <benchmark/benchmark.h>

#include "harness/app.h"

namespace {

void BM_Startup_FirstFrame_Phone(benchmark::State& state) {
    int w = 0, h = 0;
    for (auto _ : state) {
        harness::App app(offscreen::phone(), 3);
        app.run();
        auto pixels = app.host().render(app.frame(), w, h);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_Startup_FirstFrame_Phone)->Unit(benchmark::kMillisecond);

} // namespace
