// The duel in both answer styles: mid-game with answers half typed or a
// player locked out, and its three results.
#include <string>

#include "game/core/game_main.h"
#include "harness/duel_play.h"
#include "shots/screens.h"

namespace shots {

namespace {

using harness::Player;

// The player answers the current question right.
void win_question(harness::App& app, game_main& gm, Player p) {
    if (gm.Style == 1) harness::pick_duel(app, p, 2);
    else harness::type_duel(app, p, std::to_string(gm.Number_1 * gm.Number_2) + ">");
}

// Plays a course from the first question: `winners` names who takes each, 't' or 'b'.
void play(harness::App& app, game_main& gm, std::string_view winners) {
    for (const char w : winners) win_question(app, gm, w == 't' ? Player::Top : Player::Bottom);
    app.run(30);
}

Screen result_shot(std::string name, const char* style, std::string_view winners) {
    return {std::move(name), [=](harness::App& app) { play(app, harness::start_duel(app, style), winners); }};
}

} // namespace

std::vector<Screen> duel_screens() {
    return {
        {"duel-write",
         [](harness::App& app) {
             game_main& gm = harness::start_duel(app, "Write");
             play(app, gm, "tbt");
             harness::type_duel(app, Player::Top, "42");
             harness::type_duel(app, Player::Bottom, "7");
         }},
        {"duel-choice",
         [](harness::App& app) {
             game_main& gm = harness::start_duel(app, "Choice");
             play(app, gm, "bb");
             harness::pick_duel(app, Player::Bottom, 0); // the bottom player is locked out
         }},
        result_shot("duel-top-wins", "Choice", "ttbtbtbttb"),
        result_shot("duel-bottom-wins", "Write", "bbtbbtbbtb"),
        result_shot("duel-draw", "Write", "tbtbtbtbtb"),
    };
}

} // namespace shots
