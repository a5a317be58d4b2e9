// The endless game: questions without end, until the end button.
#include <string>

#include "assets/assets.h"
#include "game/core/answer_area.h"
#include "game/core/answer_input.h"
#include "game/core/fact_watch.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "game/core/single_player.h"

// Handles one frame: top bar, question, then answers, with no round limit checked here, so the
// counter shows no maximum.
void sc_game_mode_endless(game_main& gm) {
    static constexpr AnswerRoutines answers{sc_number_enter_choose, sc_number_remove_choose, sc_number_add,
                                            sc_number_remove, sc_number_enter};
    gm.MenuType = "Game";
    // Pausing does not return early: the question box, fact watch and answer area still run in
    // this frame.
    if (sc_single_top_bar(gm, std::to_string(gm.Round), fo_biggest, 1)) sc_pause(gm);
    sc_question_box(gm, 2);
    sc_fact_watch(gm);
    sc_answer_area(gm, answers);
}
