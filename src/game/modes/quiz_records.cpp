// Recording and judging quiz answers.
#include "game/modes/quiz_records.h"

#include <algorithm>
#include <cmath>

#include "game/core/answer_input.h"
#include "game/core/fact_watch.h"
#include "game/core/game_main.h"
#include "game/core/questions.h"
#include "game/core/screens.h"
#include "runtime/audio.h"
#include "shell/kestro.h"

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Stores the current question with `answer` and moves on: the next question,
// or the results after the last one. No sound but the neutral click.
void record(game_main& gm, const rt::Value& answer) {
    set_menu_delay();
    const int last = std::min(gm.RoundMax, static_cast<int>(gm.QuizYR.size()));
    // A course already complete has no slot left; never write past the records.
    if (gm.QuizRound < 0 || gm.QuizRound >= last) return;
    rt::audio_play_sound(gm.S_Click, 1, false);
    const int i = gm.QuizRound;
    gm.QuizN1[at(i)] = gm.Number_1;
    gm.QuizN2[at(i)] = gm.Number_2;
    gm.QuizR[at(i)] = sc_product(gm);
    gm.QuizYR[at(i)] = answer;
    gm.QuizRound += 1;
    if (i == last - 1) gm.GMenu = screen_quiz_result;
    else generate_numbers(gm);
}

} // namespace

void sc_number_enter_quiz(game_main& gm, int kind) {
    sc_fact_answer(gm, kind == 0 || sc_number_is_right(gm.NumberResult, sc_product(gm)));
    if (kind == 0) record(gm, sc_product(gm));
    else record(gm, gm.NumberResult);
}

void sc_number_remove_quiz(game_main& gm, int k) {
    sc_fact_answer(gm, false);
    record(gm, k == 0 ? gm.Hint_1 : gm.Hint_2);
}

bool sc_quiz_answer_correct(const game_main& gm, int i) {
    const rt::Value& answer = gm.QuizYR[at(i)];
    if (answer.is_text()) return sc_number_is_right(answer.text(), gm.QuizR[at(i)]);
    return answer.number() == gm.QuizR[at(i)];
}

std::string sc_quiz_answer_text(const game_main& gm, int i) {
    const rt::Value& answer = gm.QuizYR[at(i)];
    if (answer.is_text()) return answer.text();
    return std::to_string(std::lround(answer.number()));
}
