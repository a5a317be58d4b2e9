// The single-player game: the game menu, both multiplier choices, each mode
// mid-game in both answer styles, and each result overlay.
#include <string>

#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "harness/game_play.h"
#include "localization/text_ids.h"
#include "screens/screens.h"

namespace screens {

namespace {

using harness::press;

// From the game menu: style, mode and Start (a multiplier for the modes that take one).
game_main& start(harness::App& app, int style, int mode, int multiplier = 0) {
    // The reference returned here is the running game that later steps read the current question
    // from, so a shot enters the game once and passes it on.
    game_main& gm = harness::enter_game(app);
    press(app, style);
    press(app, mode);
    press(app, txt_small);
    press(app, txt_start);
    // A multiplier of 0 sends nothing more. Modes that ask for none are then already playing,
    // while a mode that does ask stays on its choice screen, which is how the two game-choose
    // shots get there.
    if (multiplier > 0) {
        press(app, std::to_string(multiplier));
        press(app, txt_start);
    }
    return gm;
}

// A few answers in: some right, a typed digit or a hidden wrong offer left on screen.
void play_a_little(harness::App& app, game_main& gm) {
    // In style 1 offer 2 is the right one and offer 0 a wrong one. In the written style the
    // product is typed and > enters it, so 6 times 7 becomes "42>".
    for (int i = 0; i < 3; ++i) {
        if (gm.Style == 1) harness::tap_offer(app, 2);
        else harness::type(app, std::to_string(gm.Number_1 * gm.Number_2) + ">");
        // The next pass reads Number_1 and Number_2 again, so the game has to settle on the new
        // question first.
        app.settle();
    }
    // Without the closing > the digit stays in the entry: for 42 a lone 4 is left showing.
    if (gm.Style == 1) harness::tap_offer(app, 0);
    else harness::type(app, std::to_string(gm.Number_1 * gm.Number_2).substr(0, 1));
    app.run(150);
}

// Answers right until the game sets Win. The loop has no limit of its own, so use it only with a
// mode that right answers bring to an end.
void finish(harness::App& app, game_main& gm) {
    while (gm.Win == 0) {
        if (gm.Style == 1) harness::tap_offer(app, 2);
        else harness::type(app, std::to_string(gm.Number_1 * gm.Number_2) + ">");
        app.settle();
    }
    app.run(30);
}

// Some of the table missed, slow and right in the endless game, then a Tricky
// facts round played to its end: the picture of the table.
void tricky_round_played(harness::App& app, int difficulty) {
    game_main& gm = harness::enter_game(app);
    press(app, txt_choice);
    press(app, difficulty);
    press(app, txt_endless);
    press(app, txt_start);
    for (int i = 0; i < 24; ++i) {
        if (i % 3 == 0) harness::tap_offer(app, 0), app.settle(); // missed first
        if (i % 4 == 1) app.run(200);                               // right, but slowly
        harness::tap_offer(app, 2);
        app.settle();
    }
    harness::tap_end_button(app);
    app.settle();
    press(app, txt_tricky);
    press(app, txt_start);
    for (int i = 0; i < 80 && gm.GMenu == screen_tricky; ++i) harness::tap_offer(app, 2), app.settle();
    app.run(2);
}

// The lambda runs long after this call has returned, so it captures style, mode and multiplier by
// value.
Screen mode_shot(std::string name, int style, int mode, int multiplier = 0) {
    return {std::move(name), [=](harness::App& app) { play_a_little(app, start(app, style, mode, multiplier)); }};
}

} // namespace

std::vector<Screen> game_screens() {
    return {
        {"game-menu", [](harness::App& app) { harness::enter_game(app); app.run(60); }},
        {"game-menu-practice", [](harness::App& app) { harness::enter_game(app); press(app, txt_practice); }},
        // The longest description, three lines.
        {"game-menu-speed", [](harness::App& app) { harness::enter_game(app); press(app, txt_speed_run); }},
        {"game-menu-tricky", [](harness::App& app) { harness::enter_game(app); press(app, txt_tricky); }},
        {"game-choose", [](harness::App& app) { start(app, txt_choice, txt_practice); press(app, "7"); }},
        {"game-choose-low", [](harness::App& app) { start(app, txt_choice, txt_connecting); }},
        mode_shot("game-endless-choice", txt_choice, txt_endless),
        mode_shot("game-endless-write", txt_write, txt_endless),
        mode_shot("game-time-choice", txt_choice, txt_time_run),
        mode_shot("game-time-write", txt_write, txt_time_run),
        mode_shot("game-speed-choice", txt_choice, txt_speed_run, 7),
        mode_shot("game-speed-write", txt_write, txt_speed_run, 14),
        mode_shot("game-hard-speed-choice", txt_choice, txt_hard_speed_run),
        mode_shot("game-hard-speed-write", txt_write, txt_hard_speed_run),
        mode_shot("game-practice-choice", txt_choice, txt_practice, 6),
        mode_shot("game-practice-write", txt_write, txt_practice, 12),
        mode_shot("game-tricky-choice", txt_choice, txt_tricky),
        mode_shot("game-tricky-write", txt_write, txt_tricky),
        {"game-table-today", [](harness::App& app) { tricky_round_played(app, txt_small); }},
        {"game-table-today-large", [](harness::App& app) { tricky_round_played(app, txt_large); }},
        {"game-time-finished", [](harness::App& app) { finish(app, start(app, txt_write, txt_time_run)); }},
        {"game-time-lost", [](harness::App& app) { start(app, txt_choice, txt_time_run); app.run(1260); }},
        {"game-speed-finished", [](harness::App& app) { finish(app, start(app, txt_choice, txt_speed_run, 9)); }},
        {"game-hard-speed-lost", [](harness::App& app) { start(app, txt_write, txt_hard_speed_run); app.run(3660); }},
        {"game-practice-finished", [](harness::App& app) { finish(app, start(app, txt_choice, txt_practice, 3)); }},
    };
}

} // namespace screens
