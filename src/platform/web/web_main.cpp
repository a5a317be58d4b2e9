// The browser game: the entry points the page's glue calls.
#include <emscripten.h>

#include <memory>
#include <string>

#include "assets/assets.h"
#include "localization/language.h"
#include "localization/text_ids.h"
#include "platform/web/web_host.h"
#include "runtime/runtime.h"
#include "platform/web/js_bridge.h"
#include "shell/global.h"
#include "shell/kestro.h"
#include "shell/resolution.h"
#include "shell/scenes.h"

namespace {
std::unique_ptr<web::WebHost> g_host;
std::unique_ptr<rt::Runtime> g_runtime;
std::string g_language;
bool g_menu_reached = false;

// Tells the page the code of the game's current language (for its lang
// attribute) and when the main menu first shows (start-up is over then).
void tell_page() {
    if (!kestro_exists()) return;
    if (!g_menu_reached && global.Menu == 1) {
        g_menu_reached = true;
        web::js_menu_reached();
    }
    const Kestro& k = kestro();
    if (global.Language < 0 || static_cast<std::size_t>(global.Language) >= k.LanguageName.size()) return;
    const std::string& code = k.LanguageName[static_cast<std::size_t>(global.Language)];
    if (code == g_language) return;
    g_language = code;
    web::js_set_language(code, ltext(txt_turn_upright));
}
} // namespace

extern "C" {

// Tells the page the asset table, so it can have fonts and images ready.
EMSCRIPTEN_KEEPALIVE void tt_describe() { web::describe_assets(asset_table()); }

// Starts the game on a canvas of the given size in device pixels, at the
// page's device pixels per CSS pixel.
EMSCRIPTEN_KEEPALIVE void tt_start(int width, int height, double pixel_ratio) {
    if (g_runtime) return;
    g_host = std::make_unique<web::WebHost>(asset_table(), width, height, pixel_ratio);
    g_runtime = std::make_unique<rt::Runtime>(*g_host, asset_table());
    start_game(*g_runtime);
}

// Runs and draws one frame; returns the game speed for pacing the next one.
EMSCRIPTEN_KEEPALIVE int tt_frame() {
    if (!g_runtime) return 60;
    g_host->frame(*g_runtime);
    tell_page();
    return g_runtime->game_speed();
}

// The page measured its display again: the display set-up runs again at the
// new canvas size (device pixels) and pixel ratio, keeping the game where it is.
EMSCRIPTEN_KEEPALIVE void tt_display(int width, int height, double pixel_ratio) {
    if (!g_runtime || width <= 0 || height <= 0 || !g_host->set_display(width, height, pixel_ratio)) return;
    Kestro_display_changed();
}

// The canvas lost its pixels: the next frame is drawn in full.
EMSCRIPTEN_KEEPALIVE void tt_invalidate() {
    if (g_host) g_host->invalidate();
}

// Queues a pointer, gesture or key event (rt::InputEvent::Kind), canvas pixels, of one pointer.
EMSCRIPTEN_KEEPALIVE void tt_input(int kind, double x, double y, int finger) {
    if (!g_runtime) return;
    if (const auto e = rt::decode_input(kind, x, y, finger)) g_runtime->push_input(*e);
}
}
