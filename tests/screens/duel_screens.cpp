// The duel in both answer styles: mid-game with answers half typed or a
// player locked out, and its three results.
#include <string>

#include "game/core/game_main.h"
#include "harness/duel_play.h"
#include "localization/language.h"
#include "screens/screens.h"

namespace screens {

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

Screen result_shot(std::string name, int style, std::string_view winners) {
    return {std::move(name), [=](harness::App& app) { play(app, harness::start_duel(app, ltext(style)), winners); }};
}

} // namespace

std::vector<Screen> duel_screens() {
    return {
        {"duel-write",
         [](harness::App& app) {
             game_main& gm = harness::start_duel(app, ltext(txt_write));
             play(app, gm, "tbt");
             harness::type_duel(app, Player::Top, "42");
             harness::type_duel(app, Player::Bottom, "7");
         }},
        {"duel-choice",
         [](harness::App& app) {
             game_main& gm = harness::start_duel(app, ltext(txt_choice));
             play(app, gm, "bb");
             harness::pick_duel(app, Player::Bottom, 0); // the bottom player is locked out
         }},
        result_shot("duel-top-wins", txt_choice, "ttbtbtbttb"),
        result_shot("duel-bottom-wins", txt_write, "bbtbbtbbtb"),
        result_shot("duel-draw", txt_write, "tbtbtbtbtb"),
    };
}

} // namespace screens
