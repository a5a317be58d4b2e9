// The desktop window at rest on the main menu, drawn as the desktop host draws
// it on a machine without a GPU: at the window's pixel size, into a surface
// that keeps its pixels, repainting what changed each frame while the clouds
// drift. Beside it the floor: SDL clearing a surface of the same size, which
// is all a bare window does each frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "assets/assets.h"
#include "harness/app.h"
#include "harness/menu.h"
#include "platform/offscreen/canvas.h"
#include "platform/sdl/asset_dir.h"
#include "platform/sdl/fit.h"
#include "platform/sdl/fonts.h"

namespace {

// The window the desktop host opens on a screen of this size.
sdl::Size window_on(harness::App& app) {
    const auto& d = app.host().device();
    return sdl::fit_within(app.host().window().width, app.host().window().height, d.display_width,
                           d.display_height);
}

offscreen::DeviceSpec screen(const benchmark::State& state) {
    offscreen::DeviceSpec d = offscreen::desktop();
    d.display_width = static_cast<int>(state.range(0));
    d.display_height = static_cast<int>(state.range(1));
    return d;
}

void BM_Desktop_MainMenu_Repaint(benchmark::State& state) {
    harness::App app(screen(state), 3);
    harness::to_main_menu(app);
    app.run(1800); // half a minute on the menu: the sky full of clouds
    const sdl::Size win = window_on(app);
    sdl::Fonts fonts(asset_table(), sdl::font_dirs());
    offscreen::Canvas window(asset_table(), fonts, win.w, win.h);
    window.draw_changes(app.frame());
    for (auto _ : state) {
        state.PauseTiming();
        app.run();
        state.ResumeTiming();
        benchmark::DoNotOptimize(window.draw_changes(app.frame()));
    }
    state.SetLabel(std::to_string(win.w) + "x" + std::to_string(win.h) + " window");
}
BENCHMARK(BM_Desktop_MainMenu_Repaint)->Args({1920, 1080})->Args({3840, 2160})->Args({6826, 3840})->Unit(benchmark::kMicrosecond);

void BM_Desktop_Floor_Clear(benchmark::State& state) {
    harness::App app(screen(state), 3);
    app.run(); // the game sizes its window in its first frame
    const sdl::Size win = window_on(app);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, win.w, win.h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    state.SetLabel(std::to_string(win.w) + "x" + std::to_string(win.h) + " window");
}
BENCHMARK(BM_Desktop_Floor_Clear)->Args({1920, 1080})->Args({3840, 2160})->Args({6826, 3840})->Unit(benchmark::kMicrosecond);

} // namespace
