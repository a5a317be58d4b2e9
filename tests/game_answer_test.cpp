// Answering in the endless game, in both styles: typing, the comparison rule,
// scoring that stops at 0, hidden wrong offers, and one release acting once.
#include <gtest/gtest.h>

#include <string>

#include "assets/assets.h"
#include "game/core/answer_input.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "harness/game_play.h"
#include "shell/global.h"

namespace {

using harness::plays_of;
using harness::press;
using harness::tap_key;
using harness::type;

// Plays the endless game by taps on an offscreen phone and reads the outcome from the game's
// fields, the drawn texts and the sounds played. start() picks the answer style and opens the
// game, and question() can then replace the question so that the right answer is known. app is
// declared before gm because gm's initialiser uses it, and members are initialised in declaration
// order. The comparison rule is tested on its own, without an app.
class Endless : public ::testing::Test {
protected:
    void start(const char* style) {
        ASSERT_TRUE(press(app, style));
        ASSERT_TRUE(press(app, "Start"));
        ASSERT_EQ(gm.GMenu, screen_endless);
    }
    // Sets the product along with its factors, so the drawn question and the expected answer
    // agree: question(3, 4) expects 12. The frame that follows runs the game with the new values.
    void question(int a, int b) {
        gm.Number_1 = a, gm.Number_2 = b, gm.Hint_R = a * b;
        app.run(1);
    }
    std::string question_text() const {
        return std::to_string(gm.Number_1) + " x " + std::to_string(gm.Number_2) + "= " + gm.NumberResult;
    }
    harness::App app{offscreen::phone(), 5};
    game_main& gm = harness::enter_game(app);
};

TEST(AnswerComparison, DigitsReadAsADecimalNumber) {
    struct Case {
        const char* typed;
        int product;
        bool right;
    };
    // "?" and "" are paired with 0 because an entry without digits must not pass for a zero, while
    // a typed "0" must.
    for (const Case c : {Case{"?", 0, false}, Case{"0", 0, true}, Case{"05", 5, true}, Case{"005", 5, true},
                         Case{"50", 5, false}, Case{"400", 400, true}, Case{"12", 21, false}, Case{"", 0, false}})
        EXPECT_EQ(sc_number_is_right(c.typed, c.product), c.right) << c.typed << " for " << c.product;
}

TEST_F(Endless, FirstScreenShowsRoundOneNoPointsAndAQuestion) {
    start("Write");
    app.run(1);
    EXPECT_TRUE(app.find_text(question_text()));
    EXPECT_EQ(gm.NumberResult, "?");
    const auto round = app.find_text("1");
    ASSERT_TRUE(round);
    EXPECT_EQ(round->cmd.color, gm.Color4);
    EXPECT_EQ(round->cmd.halign, rt::HAlign::Left);
    EXPECT_TRUE(app.find_text("0"));
    // 0 and 1 are left out because the score and the round show the same texts, so finding them
    // would not prove that the keys are there.
    for (const char* key : {"2", "3", "4", "5", "6", "7", "8", "9", "<", ">"}) EXPECT_TRUE(app.find_text(key)) << key;
}

TEST_F(Endless, TypingKeepsThreeDigitsAndClicks) {
    start("Write");
    const int clicks = plays_of(app, snd_click);
    type(app, "1234");
    EXPECT_EQ(gm.NumberResult, "123");
    EXPECT_EQ(plays_of(app, snd_click), clicks + 3) << "the fourth digit is silent";
    type(app, "<<<<");
    EXPECT_EQ(gm.NumberResult, "?");
    // Three clicks came from the digits and four from "<": 123 shrinks to 12, 1 and "?", and the
    // fourth press changes nothing.
    EXPECT_EQ(plays_of(app, snd_click), clicks + 7) << "'<' on '?' still clicks";
    type(app, "05");
    app.run(1);
    EXPECT_TRUE(app.find_text(question_text()));
    EXPECT_EQ(gm.NumberResult, "05");
}

TEST_F(Endless, TypedAnswersScoreAndTheScoreStopsAtZero) {
    start("Write");
    // The product is 0 so that an untouched "?" would score if it were read as zero.
    question(0, 5);
    type(app, ">"); // "?" is wrong
    EXPECT_EQ(gm.Score, 0);
    EXPECT_EQ(app.plays().back().sound, snd_wrong);

    type(app, "0>"); // 0 x 5
    EXPECT_EQ(app.plays().back().sound, snd_correct);
    EXPECT_EQ(gm.Score, 1);
    EXPECT_EQ(gm.Round, 2);
    EXPECT_EQ(gm.NumberResult, "?");

    question(1, 5);
    type(app, "05>"); // a leading zero counts as nothing
    EXPECT_EQ(gm.Score, 2);
    question(3, 4);
    type(app, "13>");
    EXPECT_EQ(gm.Score, 1);
    EXPECT_EQ(gm.NumberResult, "13") << "a wrong entry stays";
    EXPECT_EQ(gm.Round, 3);
    type(app, ">>");
    EXPECT_EQ(gm.Score, 0);
    // One wrong sound came from "?", one from the first 13 and two from sending 13 again; the last
    // left the score at 0 but still sounded.
    EXPECT_EQ(plays_of(app, snd_wrong), 4);
}

TEST_F(Endless, BothWrongOffersHiddenThenThreeAgain) {
    start("Choice");
    // With one point to lose, the first wrong offer brings the score to 0 and the second shows
    // that it goes no lower.
    gm.Score = 1;
    const std::string right = std::to_string(gm.Hint_R);
    harness::tap_offer(app, 0);
    app.settle();
    EXPECT_EQ(gm.BattlelockSpec, (std::array<int, 2>{1, 0}));
    EXPECT_FALSE(app.find_text(std::to_string(gm.Hint_1)));
    harness::tap_offer(app, 0); // where it was: nothing left to tap
    app.settle();
    EXPECT_EQ(gm.Score, 0);
    EXPECT_EQ(plays_of(app, snd_wrong), 1);
    harness::tap_offer(app, 1);
    app.settle();
    EXPECT_EQ(gm.Score, 0) << "never below 0";
    EXPECT_EQ(plays_of(app, snd_wrong), 2);
    // The search goes by text, so the number of the hidden second offer is still found if the
    // right offer shows the same one.
    EXPECT_EQ(app.find_text(std::to_string(gm.Hint_2)).has_value(), gm.Hint_2 == gm.Hint_R);
    EXPECT_TRUE(app.find_text(right));

    harness::tap_offer(app, 2);
    app.settle();
    EXPECT_EQ(gm.Round, 2);
    EXPECT_EQ(gm.Score, 1);
    EXPECT_EQ(gm.BattlelockSpec, (std::array<int, 2>{0, 0}));
    for (int v : {gm.Hint_1, gm.Hint_2, gm.Hint_R}) EXPECT_TRUE(app.find_text(std::to_string(v))) << v;
}

TEST_F(Endless, OneReleaseActsOnce) {
    ASSERT_TRUE(press(app, "Write"));
    ASSERT_TRUE(app.tap_label("Start"));
    // The keypad appears in the Start frame; a tap right after it is inside the cool-down.
    tap_key(app, '5');
    EXPECT_EQ(gm.NumberResult, "?");
    app.settle();
    // An accepted key types once, though later frames still see the pointer there.
    tap_key(app, '5');
    tap_key(app, '1'); // in the five frames after an accepted key
    // Ten frames go past the five in which keys are ignored, so a repeated 5 would show as 55 and
    // a delayed 1 as 51.
    app.run(10);
    EXPECT_EQ(gm.NumberResult, "5");
}

TEST_F(Endless, EndButtonGoesBackToTheMenuAndTheNextStartBeginsAfresh) {
    start("Write");
    type(app, "<");
    // Neither value is what a new game begins with, so 1 and 0 after the next Start prove a reset.
    gm.Score = 4, gm.Round = 6;
    harness::tap_end_button(app);
    EXPECT_EQ(gm.GMenu, screen_game_menu);
    EXPECT_EQ(app.plays().back().sound, snd_back);
    app.settle();
    ASSERT_TRUE(press(app, "Start"));
    EXPECT_EQ(std::make_pair(gm.Round, gm.Score), std::make_pair(1, 0));
}

} // namespace
