// Typing, comparing and scoring answers.
#include "game/core/answer_input.h"

#include "game/core/fact_watch.h"
#include "game/core/game_main.h"
#include "game/core/questions.h"
#include "runtime/audio.h"
#include "shell/kestro.h"

namespace {
// Caps typed input at 999, so the running value in sc_number_is_right stays far inside an int for
// anything sc_number_add built.
constexpr std::size_t max_digits = 3;

// A right answer that moves on: next question, a round and a point more.
void next_question(game_main& gm) {
    // From here gm holds the next question, so callers run sc_fact_answer before this, while the
    // answered one is still in place.
    generate_numbers(gm);
    gm.Round += 1;
    gm.Score += 1;
    sc_game_mode_init_time_run(gm);
}

// The right answer on the last round of a course.
void finish_course(game_main& gm) {
    // Round is not raised and no numbers are drawn, so it stays at RoundMax.
    sc_win_yes(gm);
    gm.Score += 1;
}
} // namespace

bool sc_number_is_right(std::string_view typed, int product) {
    // Without the empty test, empty text would skip the loop with value 0 and match a product of
    // 0.
    if (typed.empty() || typed == "?") return false;
    int value = 0;
    for (const char c : typed) {
        if (c < '0' || c > '9') return false;
        // "042" runs 0, 4, 42.
        value = value * 10 + (c - '0');
    }
    return value == product;
}

void sc_number_add(game_main& gm, int d) {
    set_menu_delay();
    if (gm.NumberResult.size() >= max_digits) return;
    rt::audio_play_sound(gm.S_Click, 1, false);
    const char digit = static_cast<char>('0' + d);
    // The placeholder is replaced, not extended: "?" then 4 gives "4", then 2 gives "42".
    if (gm.NumberResult == "?") gm.NumberResult = std::string(1, digit);
    else gm.NumberResult += digit;
}

void sc_number_remove(game_main& gm) {
    set_menu_delay();
    // Covers a lone digit and "?" itself, so the text never becomes empty here: "42", "4", "?",
    // "?".
    if (gm.NumberResult.size() <= 1) gm.NumberResult = "?";
    else gm.NumberResult.pop_back();
    rt::audio_play_sound(gm.S_Click, 1, false);
}

void sc_number_wrong(game_main& gm) {
    sc_fact_answer(gm, false);
    rt::audio_play_sound(gm.S_Wrong, 1, false);
    if (gm.Score > 0) gm.Score -= 1;
}

// A right answer is not reported or scored here; that is left to `right`.
void sc_number_enter_if_right(game_main& gm, void (*right)(game_main&)) {
    set_menu_delay();
    if (sc_number_is_right(gm.NumberResult, sc_product(gm))) right(gm);
    else sc_number_wrong(gm);
}

void sc_number_enter(game_main& gm) {
    set_menu_delay();
    if (!sc_number_is_right(gm.NumberResult, sc_product(gm))) return sc_number_wrong(gm);
    sc_fact_answer(gm, true);
    rt::audio_play_sound(gm.S_Correct, 1, false);
    next_question(gm);
}

void sc_number_enter_time(game_main& gm) {
    set_menu_delay();
    if (!sc_number_is_right(gm.NumberResult, sc_product(gm))) return sc_number_wrong(gm);
    sc_fact_answer(gm, true);
    rt::audio_play_sound(gm.S_Correct, 1, false);
    // Tested before Round is raised: with RoundMax 10, the answer given in round 9 leads to round
    // 10, and the one given in round 10 ends the course.
    if (gm.Round == gm.RoundMax) finish_course(gm);
    else next_question(gm);
}

// No number is compared, because the tapped box already decides that the answer is right.
void sc_number_enter_choose(game_main& gm) {
    set_menu_delay();
    sc_fact_answer(gm, true);
    rt::audio_play_sound(gm.S_Correct, 1, false);
    next_question(gm);
    sc_battlelock(gm); // the new question shows all three offers
}

void sc_number_enter_choose_time(game_main& gm) {
    set_menu_delay();
    sc_fact_answer(gm, true);
    rt::audio_play_sound(gm.S_Correct, 1, false);
    if (gm.Round == gm.RoundMax) return finish_course(gm); // the question stays under the overlay
    next_question(gm);
    sc_battlelock(gm);
}

void sc_number_remove_choose(game_main& gm, int k) {
    set_menu_delay();
    sc_fact_answer(gm, false);
    // k must be 0 or 1. offers_row skips a marked offer while hide_picked is set, until the marks
    // are reset.
    gm.BattlelockSpec[static_cast<std::size_t>(k)] = 1;
    if (gm.Score > 0) gm.Score -= 1;
    rt::audio_play_sound(gm.S_Wrong, 1, false);
}
