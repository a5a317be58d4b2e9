// How questions and offers are drawn.
#include "game/core/questions.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "game/core/game_main.h"
#include "localization/language.h"
#include "menus/read_aloud.h"
#include "runtime/random.h"

namespace {
// Largest factor of a range: 10 for 100, 20 for 400.
int max_factor(double range) { return static_cast<int>(std::floor(std::sqrt(range))); }

// A wrong result near r: max(0, r + a - b) with a, b uniform in 0..h, so
// values close to r are the most likely.
int wrong_draw(int r, int h) {
    const int a = rt::irandom_range(0, h);
    const int b = rt::irandom_range(0, h);
    return std::max(0, r + a - b);
}

// 0 .. n-1 in uniformly random order.
std::vector<int> shuffled(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    rt::random().shuffle(v);
    return v;
}
} // namespace

void generate_numbers(game_main& gm) {
    rt::randomize();
    gm.QuestionSerial += 1;
    gm.PracticeTurn = 0;
    gm.PracticeTurnMax = 0;
    sc_non_repetetive_number_list(gm);
    sc_non_repetetive_number_list_connecting(gm);

    if (gm.DifficultyMultiplies == 0) {
        const int top = max_factor(gm.DifficultyRange);
        gm.Number_1 = rt::irandom_range(0, top);
        gm.Number_2 = rt::irandom_range(0, top);
    } else {
        gm.Number_1 = gm.Multiplies;
        const double range = gm.Multiplies <= 10 ? gm.DifficultyRangeEasy : gm.DifficultyRangeHard;
        gm.Number_2 = rt::irandom_range(0, max_factor(range));
    }

    gm.HintRange = std::max(1, gm.DifficultyHint);
    sc_hint_offers(gm);

    gm.NumberResult = "?";
    gm.NumberResultTop = "?";
    gm.NumberResultBot = "?";
}

void sc_practice_hint(game_main& gm) {
    gm.HintRange = 1;
    sc_hint_offers(gm);
}

int sc_product(const game_main& gm) { return gm.Number_1 * gm.Number_2; }

int sc_table_top(const game_main& gm) {
    return max_factor(gm.Difficulty == 2 ? gm.DifficultyRangeHard : gm.DifficultyRangeEasy);
}

void sc_hint_offers(game_main& gm) {
    auto& pos = gm.HintPosition;
    pos[0] = rt::irandom_range(0, 2);
    do pos[1] = rt::irandom_range(0, 2);
    while (pos[1] == pos[0]);
    do pos[2] = rt::irandom_range(0, 2);
    while (pos[2] == pos[0] || pos[2] == pos[1]);

    const int r = sc_product(gm);
    gm.Hint_R = r;
    gm.QuestionNumber += 1; // every question gets its offers here, practice's too
    // Each loop ends: with spread 1 or more at least two values other than r
    // are admissible (r - 1 and r + 1, or 1 .. h + 1 when r is 0).
    const int h = std::max(1, gm.HintRange);
    do gm.Hint_1 = wrong_draw(r, h);
    while (gm.Hint_1 == r);
    if (r != 0) {
        do gm.Hint_2 = wrong_draw(r, h);
        while (gm.Hint_2 == r || gm.Hint_2 == gm.Hint_1);
    } else {
        // One wider, so that 0 and Hint_1 never exhaust the values left.
        do gm.Hint_2 = wrong_draw(0, h + 1);
        while (gm.Hint_2 == 0 || gm.Hint_2 == gm.Hint_1);
    }
}

void sc_non_repetetive_number_list(game_main& gm) {
    rt::randomize();
    // n counts the whole numbers below the range's square root.
    const int n = static_cast<int>(std::ceil(std::sqrt(gm.DifficultyRange)));
    const std::vector<int> order = shuffled(n);
    // The list length, which is 10 for the small and 20 for the large table;
    // practice never runs past the list it was given.
    gm.PracticeTurnMax = n;
    gm.Practice.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) gm.Practice[i] = order[i] + 1;
}

void sc_non_repetetive_number_list_connecting(game_main& gm) {
    rt::randomize();
    const int n = static_cast<int>(gm.ConnectingN1.size());
    const std::vector<int> left = shuffled(n);
    const std::vector<int> right = shuffled(n);
    for (std::size_t i = 0; i < gm.ConnectingN1.size(); ++i) {
        gm.ConnectingN1[i] = left[i] + 1;
        gm.ConnectingN2[i] = right[i] + 1;
    }
}

void sc_question_shown(game_main& gm) {
    if (gm.QuestionSpoken == gm.QuestionNumber) return;
    gm.QuestionSpoken = gm.QuestionNumber;
    sc_read_aloud(ltext_numbers(txt_spoken_question, gm.Number_1, gm.Number_2));
}

void sc_result_shown(int win) {
    // The headline a result shows; a duel's, as its winner reads it.
    static constexpr int headlines[] = {txt_finished, txt_times_up, txt_victory, txt_victory, txt_draw};
    if (win >= 1 && win <= 5) sc_read_aloud(ltext(headlines[win - 1]));
}
