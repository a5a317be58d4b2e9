// The quiz in both styles mid-game and its results after each, and
// connecting mid-puzzle (a pair made, a question selected) and finished.
#include <string>

#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "harness/game_play.h"
#include "localization/text_ids.h"
#include "screens/screens.h"

namespace screens {

namespace {

using harness::press;

// Unlike the other modes' start, this presses neither a size nor a multiplier: one Start leads
// straight to the first question.
game_main& start_quiz(harness::App& app, int style) {
    game_main& gm = harness::enter_game(app);
    press(app, style);
    press(app, txt_quiz);
    press(app, txt_start);
    return gm;
}

// One answer: right, a wrong offer or a wrong entry, or nothing typed.
void answer(harness::App& app, game_main& gm, int q) {
    // Taken before any input, because an answer can bring the next question. In the choice style
    // questions 1, 4, 7 and so on are wrong. In writing, question 1 is entered empty and question
    // 3 turns 42 into "042>" and 100 into "010>", as only two digits of the product are kept.
    const std::string product = std::to_string(gm.Number_1 * gm.Number_2);
    if (gm.Style == 1) harness::tap_offer(app, q % 3 == 1 ? 0 : 2);
    else if (q % 4 == 1) harness::type(app, ">");
    else if (q % 4 == 3) harness::type(app, "0" + product.substr(0, 2) + ">"); // a leading zero
    else harness::type(app, product + ">");
    app.settle();
}

Screen quiz_mid(std::string name, int style) {
    return {std::move(name), [=](harness::App& app) {
                game_main& gm = start_quiz(app, style);
                for (int q = 0; q < 4; ++q) answer(app, gm, q);
                // Left without > so that the shot shows a half-typed answer.
                if (gm.Style == 2) harness::type(app, "4");
                app.run(60);
            }};
}

Screen quiz_results(std::string name, int style) {
    return {std::move(name), [=](harness::App& app) {
                game_main& gm = start_quiz(app, style);
                // Stops as soon as the quiz gives way to its results. The limit of 20 keeps a quiz
                // that never ends from hanging the run.
                for (int q = 0; gm.GMenu == screen_quiz && q < 20; ++q) answer(app, gm, q);
                app.run(60);
            }};
}

// Connecting takes no style. The first Start opens the multiplier choice and the second begins the
// puzzle.
game_main& start_connecting(harness::App& app, int multiplier) {
    game_main& gm = harness::enter_game(app);
    press(app, txt_connecting);
    press(app, txt_start);
    press(app, std::to_string(multiplier));
    press(app, txt_start);
    return gm;
}

// Finds the row where k stands in the right or left column. A k that is missing also gives 0, the
// same as the first row, so callers pass only 1 to 10.
int row_of(const game_main& gm, bool right, int k) {
    for (int i = 0; i < 10; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (right ? gm.ConnectingN2[at] == k : gm.ConnectingN1[at] == k) return i;
    }
    return 0;
}

// Selects the question on the left, then its answer on the right. Rows are 370 apart from 270
// down, so row 3 is tapped at 1380.
void pair(harness::App& app, game_main& gm, int k) {
    harness::tap_layout(app, -800, 270 + 370.0 * row_of(gm, false, k));
    harness::tap_layout(app, 800, 270 + 370.0 * row_of(gm, true, k));
}

} // namespace

std::vector<Screen> quiz_screens() {
    return {
        quiz_mid("quiz-choice", txt_choice),
        quiz_mid("quiz-write", txt_write),
        quiz_results("quiz-results-choice", txt_choice),
        quiz_results("quiz-results-write", txt_write),
        {"connecting",
         [](harness::App& app) {
             game_main& gm = start_connecting(app, 7);
             for (int k : {2, 5, 9}) pair(app, gm, k);
             // 4 is not among the pairs made above, so its question is still free to be selected.
             harness::tap_layout(app, -800, 270 + 370.0 * row_of(gm, false, 4)); // selected
             app.run(60);
         }},
        {"connecting-finished",
         [](harness::App& app) {
             game_main& gm = start_connecting(app, 6);
             for (int k = 1; k <= 10; ++k) pair(app, gm, k);
             app.run(30);
         }},
    };
}

} // namespace screens
