// The quiz and its results: answers recorded as given and unjudged while the
// quiz runs, then judged on the results screen ("?" never right, a leading
// zero read away), and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/assets.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "harness/game_play.h"
#include "localization/language.h"
#include "screens/screens.h"
#include "runtime/draw.h"
#include "shell/global.h"

namespace {

using harness::plays_of;
using harness::press;

// The colour in which a wrong row shows the right solution.
constexpr rt::Color green = rt::make_color_rgb(0, 128, 0);

struct RowText {
    std::string text;
    rt::Color color;
    double x;
};

class Quiz : public ::testing::Test {
protected:
    // Returns void because gtest's ASSERT macros leave the function without a value.
    void start(const char* style) {
        ASSERT_TRUE(press(app, style));
        ASSERT_TRUE(press(app, "Quiz"));
        ASSERT_TRUE(press(app, "Start"));
        ASSERT_EQ(gm.GMenu, screen_quiz);
    }
    // The texts drawn on result row i, left to right.
    std::vector<RowText> row(int i) const {
        // Rows are 340 layout units apart, the first centred on 240, and a text belongs to a row
        // when it lies within 150 of its centre. Row 0 covers 90 to 390 and row 1 430 to 730, so
        // no text is counted twice.
        const double y = (240 + 340 * i) / global.SCMR, half = 150 / global.SCMR;
        std::vector<RowText> out;
        for (const auto& item : app.frame().items)
            if (const auto* t = std::get_if<rt::TextCmd>(&item.cmd))
                if (item.pass == rt::Pass::Scene && t->y > y - half && t->y < y + half)
                    out.push_back({t->text, t->color, t->x});
        // Sorted by x so the tests can rely on places instead of drawing order: 0 is the given
        // answer, 1 the verdict and 2 the solution, if there is one.
        std::sort(out.begin(), out.end(), [](const RowText& a, const RowText& b) { return a.x < b.x; });
        return out;
    }
    // Either sound would give the verdict away, so the tests expect this sum to stay 0 until the
    // quiz is over.
    int feedback_sounds() const { return plays_of(app, snd_correct) + plays_of(app, snd_wrong); }

    harness::App app{offscreen::phone(), 5};
    game_main& gm = harness::enter_game(app);
};

TEST_F(Quiz, ChoiceRecordsEveryPickUnjudgedAndTheResultsMarkThem) {
    start("Choice");
    EXPECT_TRUE(app.find_text("1/10"));
    for (const auto& item : app.frame().items)
        if (const auto* s = std::get_if<rt::SpriteCmd>(&item.cmd)) {
            EXPECT_NE(s->sprite, spr_points) << "no points";
        }

    // What the player saw and picked, noted by the test itself, so that the game's own record can
    // be checked against it later.
    struct Asked {
        int n1, n2, answer;
        bool right;
    };
    std::vector<Asked> asked;
    // Taken after the menu taps, which click as well; the ten picks must add exactly ten.
    const int clicks = plays_of(app, snd_click);
    for (int q = 0; q < 10; ++q) {
        ASSERT_EQ(gm.GMenu, screen_quiz);
        EXPECT_TRUE(app.find_text(std::to_string(q + 1) + "/10"));
        EXPECT_LE(gm.Number_1, 10);
        EXPECT_LE(gm.Number_2, 10);
        // Over ten questions this picks the right offer at q = 2, 5 and 8 and a wrong one the
        // other seven times, so the results show both kinds of row.
        const int k = q % 3; // wrong Hint_1, wrong Hint_2, right, ...
        // Has to come before the tap, because the next question overwrites the factors and the
        // offers.
        asked.push_back({gm.Number_1, gm.Number_2, k == 0 ? gm.Hint_1 : k == 1 ? gm.Hint_2 : gm.Hint_R, k == 2});
        harness::tap_offer(app, k);
        app.settle();
        app.run(1);
    }
    EXPECT_EQ(plays_of(app, snd_click) - clicks, 10);
    EXPECT_EQ(feedback_sounds(), 0) << "no judgement while the quiz runs";
    EXPECT_EQ(gm.Score, 0);
    ASSERT_EQ(gm.GMenu, screen_quiz_result);
    EXPECT_EQ(gm.MenuType, "Menu");

    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Asked& a = asked[static_cast<std::size_t>(i)];
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(gm.QuizN1[k], a.n1);
        EXPECT_EQ(gm.QuizN2[k], a.n2);
        EXPECT_EQ(gm.QuizR[k], a.n1 * a.n2);
        EXPECT_EQ(gm.QuizYR[k], a.answer);
        const std::string q = std::to_string(a.n1) + " x " + std::to_string(a.n2) + " = ";
        const auto texts = row(i);
        // A right row has the answer and the verdict; a wrong one adds the solution as a third
        // text.
        ASSERT_EQ(texts.size(), a.right ? 2u : 3u);
        EXPECT_EQ(texts[0].text, q + std::to_string(a.answer));
        EXPECT_EQ(texts[0].color, rt::c_black);
        EXPECT_EQ(texts[1].text, a.right ? "Correct" : "Wrong");
        if (!a.right) {
            EXPECT_EQ(texts[2].text, q + std::to_string(a.n1 * a.n2));
            EXPECT_EQ(texts[2].color, green);
        }
    }

    // A row is no control; Continue leaves for the game menu.
    harness::tap_layout(app, 0, 240);
    app.run(3);
    EXPECT_EQ(gm.GMenu, screen_quiz_result);
    ASSERT_TRUE(press(app, "Continue"));
    EXPECT_EQ(gm.GMenu, screen_game_menu);
    EXPECT_EQ(app.plays().back().sound, snd_back);
}

// "Correct" and "Wrong" stand in one column at one size, in every language
// (a long word for "Wrong" does not make it smaller than "Correct").
TEST(QuizResults, CorrectAndWrongShareOneSizeInEveryLanguage) {
    for (const auto& language : screens::languages()) {
        offscreen::DeviceSpec d = offscreen::phone();
        d.language = language;
        harness::App app(d, 5);
        game_main& gm = harness::enter_game(app);
        ASSERT_TRUE(press(app, txt_choice));
        ASSERT_TRUE(press(app, txt_quiz));
        ASSERT_TRUE(press(app, txt_start));
        for (int q = 0; q < 10; ++q) {
            // Alternating gives five wrong and five right rows, so both words are on the screen to
            // be compared.
            harness::tap_offer(app, q % 2 == 0 ? 0 : 2); // wrong, right, ...
            app.settle();
            app.run(1);
        }
        ASSERT_EQ(gm.GMenu, screen_quiz_result) << language;
        std::vector<double> scales;
        for (const auto& item : app.frame().items)
            if (const auto* t = std::get_if<rt::TextCmd>(&item.cmd))
                if (t->text == ltext(txt_correct) || t->text == ltext(txt_wrong)) scales.push_back(t->yscale);
        // One verdict for each of the ten questions. The count also makes sure that the comparison
        // below has something to compare and that scales.front() exists.
        ASSERT_EQ(scales.size(), 10u) << language;
        for (const double s : scales) EXPECT_DOUBLE_EQ(s, scales.front()) << language;
    }
}

// Each line of the table is one question: the keys go in while the quiz runs, and the recorded
// entry and its verdict are checked on the results screen.
TEST_F(Quiz, TypedEntriesAreKeptAsTypedAndJudgedByTheirNumber) {
    struct Case {
        int n1, n2;
        const char* keys;
        const char* recorded;
        bool right;
    };
    // There are ten cases because a quiz has ten questions; with fewer, the results screen would
    // not be reached. In "13<2>" the "<" takes back the 3, leaving 1, and the 2 makes it 12.
    const std::vector<Case> cases = {
        {6, 7, ">", "?", false},        {6, 7, "042>", "042", true}, {6, 7, "24>", "24", false},
        {0, 5, ">", "?", false},        // nothing typed is wrong even when the product is 0
        {0, 9, "000>", "000", true},    {20, 20, "400>", "400", true},
        {9, 9, "8100>", "810", false},  // a fourth digit is ignored
        {3, 4, "13<2>", "12", true},    {1, 1, "1>", "1", true},
        {6, 7, "42>", "42", true},
    };
    start("Write");
    for (std::size_t q = 0; q < cases.size(); ++q) {
        ASSERT_EQ(gm.GMenu, screen_quiz);
        // Replaces the random factors while the question is up and before anything is typed, so
        // the entry is judged against the product from the table.
        gm.Number_1 = cases[q].n1;
        gm.Number_2 = cases[q].n2;
        harness::type(app, cases[q].keys);
    }
    EXPECT_EQ(feedback_sounds(), 0);
    app.run(3);
    // The last ">" stands where Continue does: it must not go on to the menu.
    ASSERT_EQ(gm.GMenu, screen_quiz_result);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.keys);
        // Compared as text, so a leading zero must survive: "042" is recorded and shown as typed,
        // yet counts as 42 and is right for 6 x 7.
        EXPECT_EQ(gm.QuizYR[i], c.recorded);
        const std::string q = std::to_string(c.n1) + " x " + std::to_string(c.n2) + " = ";
        const auto texts = row(static_cast<int>(i));
        ASSERT_EQ(texts.size(), c.right ? 2u : 3u);
        EXPECT_EQ(texts[0].text, q + c.recorded);
        EXPECT_EQ(texts[1].text, c.right ? "Correct" : "Wrong");
        if (!c.right) {
            EXPECT_EQ(texts[2].text, q + std::to_string(c.n1 * c.n2));
        }
    }
}

TEST_F(Quiz, EndButtonOnTheLastQuestionSkipsTheResultsAndTheNextQuizStartsAfresh) {
    start("Choice");
    // Nine answers only, which leaves the tenth question open when the end button is tapped.
    for (int q = 0; q < 9; ++q) {
        harness::tap_offer(app, 2);
        app.settle();
    }
    app.run(1);
    EXPECT_TRUE(app.find_text("10/10"));
    harness::tap_end_button(app);
    app.run(1);
    EXPECT_EQ(gm.GMenu, screen_game_menu);
    EXPECT_EQ(app.plays().back().sound, snd_back);
    app.settle();
    // Start alone is enough, as the menu still holds the style and mode chosen before.
    ASSERT_TRUE(press(app, "Start"));
    EXPECT_EQ(gm.GMenu, screen_quiz);
    EXPECT_EQ(gm.QuizRound, 0);
    // The abandoned quiz had filled this entry with its first answer, so 0 shows that the new one
    // cleared it.
    EXPECT_EQ(gm.QuizYR[0], 0);
    EXPECT_TRUE(app.find_text("1/10"));
}

} // namespace
