// Practice: the chosen multiplier times every factor once, in shuffled order.
#include "game/modes/practice.h"

#include <string>

#include "assets/assets.h"
#include "game/core/answer_area.h"
#include "game/core/answer_input.h"
#include "game/core/fact_watch.h"
#include "game/core/game_main.h"
#include "game/core/questions.h"
#include "game/core/screens.h"
#include "game/core/single_player.h"
#include "runtime/audio.h"
#include "shell/kestro.h"

namespace {
// The ">" key: only the right number moves on.
void practice_enter_key(game_main& gm) { sc_number_enter_if_right(gm, sc_number_enter_practice); }
} // namespace

void sc_number_enter_practice(game_main& gm) {
    set_menu_delay();
    sc_fact_answer(gm, true);
    rt::audio_play_sound(gm.S_Correct, 1, false);
    gm.BattlelockSpec = {0, 0};
    gm.Score += 1;
    if (gm.PracticeTurn >= gm.PracticeTurnMax) return sc_win_yes(gm);
    gm.Number_1 = gm.Multiplies;
    gm.Number_2 = gm.Practice[static_cast<std::size_t>(gm.PracticeTurn)];
    gm.PracticeTurn += 1;
    gm.QuestionSerial += 1;
    sc_practice_hint(gm);
    gm.NumberResult = "?";
}

void sc_game_mode_practice(game_main& gm) {
    static constexpr AnswerRoutines answers{sc_number_enter_practice, sc_number_remove_choose, sc_number_add,
                                            sc_number_remove, practice_enter_key};
    gm.MenuType = "Game";
    if (gm.PracticeSkip == 0) {
        // The first list question replaces the random one before it is drawn;
        // the point that came with it is taken back.
        sc_number_enter_practice(gm);
        gm.PracticeSkip = 1;
        gm.Score -= 1;
    }
    sc_fact_watch(gm);
    const std::string turns = std::to_string(gm.PracticeTurn) + "/" + std::to_string(gm.PracticeTurnMax);
    if (sc_single_top_bar(gm, turns, fo_biggest, 1)) sc_pause(gm);
    sc_question_box(gm, 3);
    if (gm.Win == 0) sc_answer_area(gm, answers);
    if (gm.Win == 1) sc_result_overlay(gm);
}
