// The speed runs: ten questions against one countdown for the whole course.
#include <string>

#include "assets/assets.h"
#include "game/core/answer_area.h"
#include "game/core/answer_input.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "game/core/single_player.h"

void sc_game_mode_haste(game_main& gm) {
    static constexpr AnswerRoutines answers{sc_number_enter_choose_time, sc_number_remove_choose, sc_number_add,
                                            sc_number_remove, sc_number_enter_time};
    gm.MenuType = "Game";
    if (gm.Win == 0) {
        // From 3600 the count reaches -1 on the 3601st frame; the 3602nd loses.
        if (gm.MutlipliesTime >= 0) gm.MutlipliesTime -= 1;
        else sc_win_no(gm);
    }
    const std::string rounds = std::to_string(gm.Round) + "/" + std::to_string(gm.RoundMax);
    if (sc_single_top_bar(gm, rounds, fo_big, 3)) sc_pause(gm);
    sc_seconds_line(gm, gm.MutlipliesTime);
    sc_question_box(gm, 3);
    if (gm.Win == 0) sc_answer_area(gm, answers);
    if (gm.Win != 0) sc_result_overlay(gm);
}
