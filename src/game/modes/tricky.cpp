// Tricky facts: this run's missed facts first, then its slow ones, until each
// is answered right twice in a row within 3 s; answered as in the endless
// game. With nothing tricky yet, ten facts not asked in this run. The round
// ends with "Your table today".
#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "game/core/answer_area.h"
#include "game/core/answer_input.h"
#include "game/core/fact_watch.h"
#include "game/core/game_main.h"
#include "game/core/questions.h"
#include "game/core/screens.h"
#include "game/core/single_player.h"
#include "game/core/tricky_round.h"
#include "runtime/audio.h"
#include "runtime/random.h"
#include "shell/global.h"
#include "shell/kestro.h"

namespace {

TrickyRound new_round(const game_main& gm) {
    const int top = sc_table_top(gm);
    TrickyRound round{tricky_facts(global.Facts, top)};
    if (round.queue.empty()) {
        std::vector<int> order(static_cast<std::size_t>(fact_pair_count(top)));
        std::iota(order.begin(), order.end(), 0);
        rt::random().shuffle(order);
        round.queue = fresh_facts(global.Facts, top, order, tricky_fresh_count);
    }
    return round;
}

// Puts up the round's front fact, either way round, with fresh offers.
void ask(game_main& gm) {
    const TrickyFact& f = gm.Tricky.queue.front();
    gm.Number_1 = f.a, gm.Number_2 = f.b;
    if (rt::irandom_range(0, 1) == 1) std::swap(gm.Number_1, gm.Number_2);
    gm.HintRange = std::max(1, gm.DifficultyHint);
    sc_hint_offers(gm);
    sc_battlelock(gm);
    gm.NumberResult = "?";
    gm.QuestionSerial += 1;
}

// The right answer: the first answer to the question decides where its fact goes.
void tricky_right(game_main& gm) {
    set_menu_delay();
    const FactOutcome first = sc_fact_answer(gm, true).value_or(FactOutcome::quick);
    rt::audio_play_sound(gm.S_Correct, 1, false);
    gm.Round += 1;
    gm.Score += 1;
    tricky_answer(gm.Tricky, first);
    if (gm.Tricky.queue.empty()) {
        // Nothing tricky left: the picture of the table.
        rt::audio_play_sound(gm.S_Win, 1, false);
        gm.GMenu = screen_table_today;
        return;
    }
    ask(gm);
}

void tricky_enter_key(game_main& gm) { sc_number_enter_if_right(gm, tricky_right); }

} // namespace

void sc_game_mode_tricky(game_main& gm) {
    static constexpr AnswerRoutines answers{tricky_right, sc_number_remove_choose, sc_number_add, sc_number_remove,
                                            tricky_enter_key};
    gm.MenuType = "Game";
    if (gm.PracticeSkip == 0) {
        // As in practice: the round's first fact replaces the random question before it is drawn.
        gm.Tricky = new_round(gm);
        ask(gm);
        gm.PracticeSkip = 1;
    }
    if (sc_single_top_bar(gm, std::to_string(gm.Round), fo_biggest, 1)) sc_pause(gm);
    sc_question_box(gm, 2);
    sc_fact_watch(gm);
    sc_answer_area(gm, answers);
}
