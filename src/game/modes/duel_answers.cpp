// Both players' routines run one body on that player's own fields.
#include "game/modes/duel_answers.h"

#include <array>
#include <cassert>
#include <string>

#include "game/core/answer_input.h"
#include "game/core/game_main.h"
#include "game/core/questions.h"
#include "runtime/audio.h"
#include "shell/kestro.h"

namespace {

constexpr std::size_t max_digits = 3;

// One player's input state, and the lock of the opponent.
struct Player {
    std::string& typed;
    int& score;
    int& lock;
    std::array<int, 2>& picked;
    int& other_lock;
};

Player top(game_main& gm) {
    return {gm.NumberResultTop, gm.ScoreTop, gm.BattlelockTop, gm.BattlelockSpecTop, gm.BattlelockBot};
}
Player bot(game_main& gm) {
    return {gm.NumberResultBot, gm.ScoreBot, gm.BattlelockBot, gm.BattlelockSpecBot, gm.BattlelockTop};
}

// The point of the last question is counted before the result is decided.
void end_of_course(game_main& gm) {
    if (gm.ScoreTop == gm.ScoreBot) sc_win_noone(gm);
    else if (gm.ScoreTop > gm.ScoreBot) sc_win_top(gm);
    else sc_win_bot(gm);
}

// A right answer: the point, then the next question for both or the end.
// Returns true when a new question was made.
bool score(game_main& gm, Player p) {
    rt::audio_play_sound(gm.S_Correct, 1, false);
    if (gm.Round >= gm.RoundMax) {
        p.score += 1;
        end_of_course(gm);
        return false;
    }
    generate_numbers(gm); // both typed answers back to "?"
    gm.Round += 1;
    p.score += 1;
    return true;
}

void add(game_main& gm, Player p, int d) {
    set_menu_delay();
    if (p.typed.size() >= max_digits) return;
    rt::audio_play_sound(gm.S_Click, 1, false);
    const char digit = static_cast<char>('0' + d);
    if (p.typed == "?") p.typed = std::string(1, digit);
    else p.typed += digit;
}

void remove(game_main& gm, Player p) {
    set_menu_delay();
    if (p.typed.size() <= 1) p.typed = "?";
    else p.typed.pop_back();
    rt::audio_play_sound(gm.S_Click, 1, false);
}

void enter(game_main& gm, Player p) {
    set_menu_delay();
    // A wrong typed answer costs nothing and stays for correction.
    if (!sc_number_is_right(p.typed, sc_product(gm))) {
        rt::audio_play_sound(gm.S_Wrong, 1, false);
        return;
    }
    score(gm, p);
}

void remove_choose(game_main& gm, Player p, int index) {
    assert(index == 0 || index == 1);
    set_menu_delay();
    if (p.lock == 0) {
        p.lock = 1;
        p.picked[static_cast<std::size_t>(index)] = 1;
        rt::audio_play_sound(gm.S_Wrong, 1, false);
    }
    // Only the last player to pick wrong is locked, so one of the two can always score.
    p.other_lock = 0;
}

void enter_choose(game_main& gm, Player p) {
    set_menu_delay();
    if (p.lock == 1) return;
    if (score(gm, p)) sc_game_mode_init_battle(gm); // both free, all offers shown again
}

} // namespace

void sc_number_add_bot(game_main& gm, int d) { add(gm, bot(gm), d); }
void sc_number_add_top(game_main& gm, int d) { add(gm, top(gm), d); }
void sc_number_remove_bot(game_main& gm) { remove(gm, bot(gm)); }
void sc_number_remove_top(game_main& gm) { remove(gm, top(gm)); }
void sc_number_enter_bot(game_main& gm) { enter(gm, bot(gm)); }
void sc_number_enter_top(game_main& gm) { enter(gm, top(gm)); }
void sc_number_remove_choose_bot(game_main& gm, int index) { remove_choose(gm, bot(gm), index); }
void sc_number_remove_choose_top(game_main& gm, int index) { remove_choose(gm, top(gm), index); }
void sc_number_enter_choose_bot(game_main& gm) { enter_choose(gm, bot(gm)); }
void sc_number_enter_choose_top(game_main& gm) { enter_choose(gm, top(gm)); }
