// The quiz: ten questions answered without feedback, then the results.
#include <string>

#include "assets/assets.h"
#include "game/core/answer_area.h"
#include "game/core/answer_input.h"
#include "game/core/fact_watch.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "game/core/single_player.h"
#include "game/modes/quiz_records.h"

void sc_game_mode_quiz(game_main& gm) {
    // Every offer is accepted unjudged and none is ever hidden.
    static constexpr AnswerRoutines answers{[](game_main& g) { sc_number_enter_quiz(g, 0); }, sc_number_remove_quiz,
                                            sc_number_add, sc_number_remove,
                                            [](game_main& g) { sc_number_enter_quiz(g, 1); }, false};
    gm.MenuType = "Game";
    const std::string counter = std::to_string(gm.QuizRound + 1) + "/" + std::to_string(gm.RoundMax);
    if (sc_single_top_bar(gm, counter, fo_biggest, 1, false)) sc_pause(gm);
    sc_question_box(gm, 3);
    sc_fact_watch(gm);
    sc_answer_area(gm, answers);
}
