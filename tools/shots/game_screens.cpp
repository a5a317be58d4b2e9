// The single-player game: the game menu, both multiplier choices, each mode
// mid-game in both answer styles, and each result overlay.
#include <string>

#include "game/core/game_main.h"
#include "harness/game_play.h"
#include "shots/screens.h"

namespace shots {

namespace {

using harness::press;

// From the game menu: style, mode and Start (a multiplier for the modes that take one).
game_main& start(harness::App& app, const char* style, const char* mode, int multiplier = 0) {
    game_main& gm = harness::enter_game(app);
    press(app, style);
    press(app, mode);
    // Pressed whatever the mode, and before Start, which leaves the menu.
    press(app, "Small multiplier");
    press(app, "Start");
    // With 0 the second Start is skipped, so a mode that asks for a multiplier stays on its choice
    // screen, which the "game-choose" shots rely on.
    if (multiplier > 0) {
        press(app, std::to_string(multiplier));
        press(app, "Start");
    }
    return gm;
}

// A few answers in: some right, a typed digit or a hidden wrong offer left on screen.
void play_a_little(harness::App& app, game_main& gm) {
    // The factors are read afresh each round, after settle has let the last answer play out. For 7
    // and 8 the Write style types "56>", where ">" enters the answer; offer 2 is the right one in
    // the Choice style.
    for (int i = 0; i < 3; ++i) {
        if (gm.Style == 1) harness::tap_offer(app, 2);
        else harness::type(app, std::to_string(gm.Number_1 * gm.Number_2) + ">");
        app.settle();
    }
    // Without ">" the digit stays unentered: for 56 only "5" is typed.
    if (gm.Style == 1) harness::tap_offer(app, 0);
    else harness::type(app, std::to_string(gm.Number_1 * gm.Number_2).substr(0, 1));
    app.run(150);
}

// Answers correctly until the game reports a result. Win is the loop's only exit, so use it just
// for modes that right answers bring to an end.
void finish(harness::App& app, game_main& gm) {
    while (gm.Win == 0) {
        if (gm.Style == 1) harness::tap_offer(app, 2);
        else harness::type(app, std::to_string(gm.Number_1 * gm.Number_2) + ">");
        app.settle();
    }
    app.run(30);
}

// The lambda keeps the style and mode pointers, not their text, so pass string literals: it runs
// long after this call returns.
Screen mode_shot(std::string name, const char* style, const char* mode, int multiplier = 0) {
    return {std::move(name), [=](harness::App& app) { play_a_little(app, start(app, style, mode, multiplier)); }};
}

} // namespace

// Names become file names, so a duplicate would overwrite another shot. The lost games answer
// nothing and let the clock run out: at 60 frames a second, 1260 frames are 21 seconds and 3660
// are 61.
std::vector<Screen> game_screens() {
    return {
        {"game-menu", [](harness::App& app) { harness::enter_game(app); app.run(60); }},
        {"game-menu-practice", [](harness::App& app) { harness::enter_game(app); press(app, "Practice"); }},
        // The longest description, three lines.
        {"game-menu-speed", [](harness::App& app) { harness::enter_game(app); press(app, "Speed run"); }},
        {"game-choose", [](harness::App& app) { start(app, "Choice", "Practice"); press(app, "7"); }},
        {"game-choose-low", [](harness::App& app) { start(app, "Choice", "Connecting"); }},
        mode_shot("game-endless-choice", "Choice", "Endless game"),
        mode_shot("game-endless-write", "Write", "Endless game"),
        mode_shot("game-time-choice", "Choice", "Time run"),
        mode_shot("game-time-write", "Write", "Time run"),
        mode_shot("game-speed-choice", "Choice", "Speed run", 7),
        mode_shot("game-speed-write", "Write", "Speed run", 14),
        mode_shot("game-hard-speed-choice", "Choice", "Hard speed run"),
        mode_shot("game-hard-speed-write", "Write", "Hard speed run"),
        mode_shot("game-practice-choice", "Choice", "Practice", 6),
        mode_shot("game-practice-write", "Write", "Practice", 12),
        {"game-time-finished", [](harness::App& app) { finish(app, start(app, "Write", "Time run")); }},
        {"game-time-lost", [](harness::App& app) { start(app, "Choice", "Time run"); app.run(1260); }},
        {"game-speed-finished", [](harness::App& app) { finish(app, start(app, "Choice", "Speed run", 9)); }},
        {"game-hard-speed-lost", [](harness::App& app) { start(app, "Write", "Hard speed run"); app.run(3660); }},
        {"game-practice-finished", [](harness::App& app) { finish(app, start(app, "Choice", "Practice", 3)); }},
    };
}

} // namespace shots
