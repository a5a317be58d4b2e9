// The browser game: the entry points the page's glue calls.
#include <emscripten.h>

#include <memory>

#include "assets/assets.h"
#include "platform/web/web_host.h"
#include "runtime/runtime.h"
#include "shell/scenes.h"

namespace {
std::unique_ptr<web::WebHost> g_host;
std::unique_ptr<rt::Runtime> g_runtime;
} // namespace

extern "C" {

// Tells the page the asset table, so it can have fonts and images ready.
EMSCRIPTEN_KEEPALIVE void tt_describe() { web::describe_assets(asset_table()); }

// Starts the game on a canvas of the given size in device pixels.
EMSCRIPTEN_KEEPALIVE void tt_start(int width, int height) {
    if (g_runtime) return;
    g_host = std::make_unique<web::WebHost>(asset_table(), width, height);
    g_runtime = std::make_unique<rt::Runtime>(*g_host, asset_table());
    start_game(*g_runtime);
}

// Runs and draws one frame; returns the game speed for pacing the next one.
EMSCRIPTEN_KEEPALIVE int tt_frame() {
    if (!g_runtime) return 60;
    g_host->frame(*g_runtime);
    return g_runtime->game_speed();
}

// Queues a pointer, gesture or key event (rt::InputEvent::Kind), canvas pixels, of one pointer.
EMSCRIPTEN_KEEPALIVE void tt_input(int kind, double x, double y, int finger) {
    if (!g_runtime) return;
    if (const auto e = rt::decode_input(kind, x, y, finger)) g_runtime->push_input(*e);
}
}
