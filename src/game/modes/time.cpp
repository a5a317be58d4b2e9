// The time run: ten questions against a countdown that every right answer restarts.
#include <string>

#include "assets/assets.h"
#include "game/core/answer_area.h"
#include "game/core/answer_input.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "game/core/single_player.h"

void sc_game_mode_time(game_main& gm) {
    static constexpr AnswerRoutines answers{sc_number_enter_choose_time, sc_number_remove_choose, sc_number_add,
                                            sc_number_remove, sc_number_enter_time};
    gm.MenuType = "Game";
    if (gm.Win == 0) {
        // From 1200 the count reaches -1 after 1201 frames; the next one loses.
        if (gm.GTime >= 0) gm.GTime -= 1;
        else sc_win_no(gm);
    }
    const std::string rounds = std::to_string(gm.Round) + "/" + std::to_string(gm.RoundMax);
    if (sc_single_top_bar(gm, rounds, fo_big, 3)) sc_pause(gm);
    sc_seconds_line(gm, gm.GTime);
    sc_question_box(gm, 2);
    if (gm.Win == 0) sc_answer_area(gm, answers);
    if (gm.Win != 0) sc_result_overlay(gm);
}
