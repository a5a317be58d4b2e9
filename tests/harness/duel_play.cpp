#include "harness/duel_play.h"

#include "game/core/game_main.h"
#include "harness/game_play.h"
#include "shell/global.h"

namespace harness {

namespace {
// A point given as the player sees it: layout units right of the centre and in from their edge.
void tap_as(App& app, Player p, double from_centre, double from_edge) {
    const double dx = from_centre / global.SCME, in = from_edge / global.SCMR;
    const double x = global.Camera_w / 2 + (p == Player::Top ? -dx : dx);
    app.tap_scene(x, p == Player::Top ? in : global.Camera_h - in);
}
} // namespace

game_main& start_duel(App& app, std::string_view style) {
    game_main& gm = enter_game(app);
    press(app, style);
    press(app, 208); // Duel
    press(app, 215); // Start
    return gm;
}

void tap_duel_key(App& app, Player p, char key) {
    const std::string_view keys = "<0>789456123"; // rows from the player's edge inwards
    const auto i = static_cast<int>(keys.find(key));
    tap_as(app, p, (i % 3 - 1) * 900.0, 150 + 220.0 * (i / 3));
}

void type_duel(App& app, Player p, std::string_view keys) {
    for (const char k : keys) {
        tap_duel_key(app, p, k);
        app.settle();
    }
}

void pick_duel(App& app, Player p, int k) {
    // Offers keep their screen x in both halves, so the top player's slots run right to left.
    const int slot = controller(app).HintPosition[static_cast<std::size_t>(k)];
    const double from_centre = (slot - 1) * 900.0;
    tap_as(app, p, p == Player::Top ? -from_centre : from_centre, 450);
    app.settle();
}

void tap_duel_end(App& app) { app.tap_scene(global.Camera_w / 2, global.Camera_h / 2); }

} // namespace harness
