/*
 * Drives the single-player game by taps at the places its screens lay things out, and reads the
 * drawn frame and the played sounds back. Layout units become scene units through global.SCME
 * across and global.SCMR down. Keys, slots and offers share a helper that measures up from the
 * bottom edge; these taps do not wait, while type and press add the cool-down.
 */
#include "harness/game_play.h"

#include <algorithm>

#include "game/core/game_main.h"
#include "assets/assets.h"
#include "localization/language.h"
#include "runtime/draw.h"
#include "shell/global.h"
#include "shell/scenes.h"

namespace harness {

game_main& enter_game(App& app) {
    // The count bounds the wait, so a start that never leaves the intro cannot hang the test.
    for (int i = 0; i < 600 && (global.Menu == 0 || global.Menu == "Intro"); ++i) app.run();
    global.Menu = "Game";
    rt::scene_goto(ro_game);
    app.run(1); // the scene changes at the end of this frame
    app.run(1); // the game menu's first frame
    app.settle();
    return controller(app);
}

// Needs a scene that holds a game_main, as the found pointer is dereferenced directly.
game_main& controller(App& app) { return *app.runtime().instance_find<game_main>(); }

void tap_layout(App& app, double from_centre, double from_top) {
    app.tap_scene(global.Camera_w / 2 + from_centre / global.SCME, from_top / global.SCMR);
}

namespace {
void tap_from_bottom(App& app, double from_centre, double up) {
    app.tap_scene(global.Camera_w / 2 + from_centre / global.SCME, global.Camera_h - up / global.SCMR);
}
} // namespace

void tap_key(App& app, char key) {
    const std::string_view keys = "123456789<0>";
    const auto i = static_cast<int>(keys.find(key));
    // Column and row come from the index: '0' is 10, so column 1 (offset 0) and row 3, 230 up; '5'
    // is 4, the same column, 990 up.
    tap_from_bottom(app, (i % 3 - 1) * 950.0, 230 + (3 - i / 3) * 380.0);
}

void tap_slot(App& app, int slot) { tap_from_bottom(app, (slot - 1) * 950.0, 830); }

// HintPosition gives the slot each offer landed in this round.
void tap_offer(App& app, int k) { tap_slot(app, controller(app).HintPosition[static_cast<std::size_t>(k)]); }

void tap_end_button(App& app) {
    const double icon_h = rt::sprite_get_height(spr_round) / global.SCME;
    app.tap_scene(global.Camera_w / 2 + 1225 / global.SCME, 100 / global.SCMR + icon_h / 2);
}

void type(App& app, std::string_view keys) {
    for (const char k : keys) {
        tap_key(app, k);
        app.settle();
    }
}

bool press(App& app, std::string_view label) {
    const bool found = app.tap_label(label);
    app.settle();
    app.run(1); // a frame that shows what the tap changed
    return found;
}

bool press(App& app, int text) { return press(app, ltext(text)); }

int plays_of(const App& app, rt::SoundId sound) {
    const auto& p = app.plays();
    return static_cast<int>(std::count_if(p.begin(), p.end(), [&](const rt::SoundPlay& x) { return x.sound == sound; }));
}

std::optional<rt::Color> fill_at(const App& app, double from_centre, double from_top) {
    const double x = global.Camera_w / 2 + from_centre / global.SCME, y = from_top / global.SCMR;
    std::optional<rt::Color> found;
    // Later items are drawn on top, so the search runs to the end and the last match wins.
    for (const auto& item : app.frame().items) {
        const auto* r = std::get_if<rt::RectCmd>(&item.cmd);
        if (item.pass != rt::Pass::Scene || !r || r->alpha < 1) continue;
        if (x >= r->x1 && x <= r->x2 && y >= r->y1 && y <= r->y2) found = r->color;
    }
    return found;
}

} // namespace harness
