// The multiplier choice screens and practice: the range rule, the shuffled
// lists, the neighbouring offers, and taps that must not pass through a
// screen change.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "harness/game_play.h"
#include "shell/global.h"

namespace {

using harness::plays_of;
using harness::press;

class Practice : public ::testing::Test {
protected:
    void open_choice(const char* mode = "Practice", const char* style = "Choice") {
        ASSERT_TRUE(press(app, style));
        ASSERT_TRUE(press(app, mode));
        ASSERT_TRUE(press(app, "Start"));
        ASSERT_TRUE(gm.GMenu == screen_choose || gm.GMenu == screen_choose_low);
    }
    // Picks multiplier k and starts; the last frame is practice's first.
    void start_practice(int k, const char* style = "Choice") {
        open_choice("Practice", style);
        if (k != 1) {
            ASSERT_TRUE(press(app, std::to_string(k)));
        }
        ASSERT_TRUE(app.tap_label("Start"));
        ASSERT_EQ(gm.GMenu, screen_practice);
    }
    // Answers right; returns the second factor asked.
    int answer_right() {
        const int asked = gm.Number_2;
        if (gm.Style == 1) harness::tap_offer(app, 2);
        else harness::type(app, std::to_string(gm.Number_1 * gm.Number_2) + ">");
        app.settle();
        app.run(1);
        return asked;
    }
    harness::App app{offscreen::phone(), 9};
    game_main& gm = harness::enter_game(app);
};

TEST_F(Practice, RangeFollowsTheLastNumberTapped) {
    open_choice();
    EXPECT_EQ(gm.Multiplies, 1);
    EXPECT_EQ(harness::fill_at(app, -900, 680), gm.Color2S);
    EXPECT_EQ(harness::fill_at(app, -300, 680), gm.Color2);
    ASSERT_TRUE(press(app, "15"));
    EXPECT_EQ(gm.DifficultyRange, 400);
    ASSERT_TRUE(press(app, "3"));
    EXPECT_EQ(gm.Multiplies, 3);
    EXPECT_EQ(gm.DifficultyRange, 100);
    EXPECT_EQ(harness::fill_at(app, 300, 680), gm.Color2S);
    const int clicks = plays_of(app, snd_click);
    ASSERT_TRUE(press(app, "3"));
    EXPECT_EQ(plays_of(app, snd_click), clicks) << "the selected number is inert";

    // Back, then Start again: 1 is selected whatever was before.
    ASSERT_TRUE(press(app, "Back"));
    EXPECT_EQ(gm.GMenu, screen_game_menu);
    ASSERT_TRUE(press(app, "Start"));
    EXPECT_EQ(gm.Multiplies, 1);
    EXPECT_EQ(gm.DifficultyRange, 100);
}

TEST_F(Practice, ShortChoiceOffersOneToTen) {
    open_choice("Connecting");
    ASSERT_EQ(gm.GMenu, screen_choose_low);
    EXPECT_TRUE(app.find_text("10"));
    EXPECT_FALSE(app.find_text("11"));
    const int clicks = plays_of(app, snd_click);
    harness::tap_layout(app, 300, 1740); // where 11 stands on the full screen
    app.run(1);
    EXPECT_EQ(gm.Multiplies, 1);
    EXPECT_EQ(plays_of(app, snd_click), clicks);
    EXPECT_TRUE(app.find_text("Choose multiplier to practice"));
}

TEST_F(Practice, ListOfTheChosenMultiplierEachFactorOnceWithNeighbouringOffers) {
    struct Case {
        int multiplier, length;
        const char* style;
    };
    for (const Case c : {Case{7, 10, "Choice"}, Case{12, 20, "Write"}}) {
        SCOPED_TRACE(c.multiplier);
        start_practice(c.multiplier, c.style);
        app.settle();
        EXPECT_EQ(gm.Score, 0);
        EXPECT_EQ(gm.PracticeTurnMax, c.length);
        std::vector<int> asked;
        for (int k = 1; k <= c.length; ++k) {
            EXPECT_TRUE(app.find_text(std::to_string(k) + "/" + std::to_string(c.length)));
            EXPECT_EQ(gm.Number_1, c.multiplier);
            const int p = gm.Number_1 * gm.Number_2;
            EXPECT_EQ(std::multiset<int>({gm.Hint_1, gm.Hint_2, gm.Hint_R}), std::multiset<int>({p - 1, p, p + 1}));
            asked.push_back(answer_right());
        }
        std::vector<int> expected(static_cast<std::size_t>(c.length));
        for (int i = 0; i < c.length; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
        EXPECT_NE(asked, expected) << "shuffled";
        std::sort(asked.begin(), asked.end());
        EXPECT_EQ(asked, expected);
        EXPECT_EQ(gm.Win, 1);
        EXPECT_EQ(gm.Score, c.length);
        EXPECT_TRUE(app.find_text("Finished!"));
        EXPECT_TRUE(app.find_text("Number of points: " + std::to_string(c.length)));
        EXPECT_EQ(app.plays().back().sound, snd_win);
        app.run(240);
        ASSERT_EQ(gm.GMenu, screen_game_menu);
        app.settle();
    }
}

// Ten is the last multiplier of the small table and eleven the first of the
// large one, on the choice screen of each mode that has one: practice runs
// through ten or twenty factors, a speed run asks factors up to 10 or up to 20.
// (The short choice of connecting ends at 10; its range is the small one.)
TEST(MultiplierChoice, TenIsTheSmallTableAndElevenTheLargeAsThePlayerSees) {
    struct Case {
        const char* mode;
        int multiplier, top; // the largest second factor the player may be asked
    };
    for (const Case c : {Case{"Practice", 10, 10}, Case{"Practice", 11, 20}, Case{"Speed run", 10, 10},
                         Case{"Speed run", 11, 20}}) {
        SCOPED_TRACE(testing::Message() << c.mode << " of " << c.multiplier);
        harness::App app{offscreen::phone(), 9};
        game_main& gm = harness::enter_game(app);
        for (const char* label : {"Write", c.mode, "Start"}) ASSERT_TRUE(press(app, label)) << label;
        ASSERT_EQ(gm.GMenu, screen_choose);
        ASSERT_TRUE(press(app, std::to_string(c.multiplier)));
        ASSERT_TRUE(press(app, "Start"));
        const std::regex question("^(\\d+) x (\\d+)= \\?$");
        int largest = 0;
        for (int turn = 1; turn <= 10; ++turn) {
            if (std::string(c.mode) == "Practice") {
                EXPECT_TRUE(app.find_text(std::to_string(turn) + "/" + std::to_string(c.top))) << turn;
            }
            std::smatch m;
            std::string shown;
            for (const std::string& t : app.texts())
                if (std::regex_match(t, m, question)) shown = t;
            ASSERT_TRUE(std::regex_match(shown, m, question)) << "turn " << turn;
            ASSERT_EQ(std::stoi(m[1]), c.multiplier);
            const int factor = std::stoi(m[2]);
            EXPECT_LE(factor, c.top);
            largest = std::max(largest, factor);
            harness::type(app, std::to_string(c.multiplier * factor) + ">");
        }
        if (c.top > 10) {
            EXPECT_GT(largest, 10) << "ten questions of the large table, none above 10";
        }
    }
}

TEST_F(Practice, OneTimesOneOffersZeroOneAndTwo) {
    start_practice(1);
    app.settle();
    while (gm.Number_2 != 1) answer_right();
    EXPECT_EQ(std::multiset<int>({gm.Hint_1, gm.Hint_2, gm.Hint_R}), std::multiset<int>({0, 1, 2}));
    for (const char* n : {"0", "1", "2"}) EXPECT_TRUE(app.find_text(n)) << n;
}

TEST_F(Practice, WrongAnswersCostAPointAndKeepTheQuestion) {
    start_practice(4, "Write");
    app.settle();
    answer_right();
    ASSERT_EQ(gm.Score, 1);
    const int asked = gm.Number_2;
    harness::type(app, ">");
    EXPECT_EQ(app.plays().back().sound, snd_wrong);
    EXPECT_EQ(gm.Score, 0);
    harness::type(app, "999>");
    EXPECT_EQ(gm.Score, 0);
    EXPECT_EQ(gm.Number_2, asked);
    EXPECT_EQ(gm.PracticeTurn, 2);
}

TEST_F(Practice, ATapThatChangesTheScreenDoesNotReachTheNextOne) {
    // The choice screen's Back lies over the game menu's Back, which runs in the same frame.
    open_choice();
    harness::tap_layout(app, -650, 3420);
    EXPECT_EQ(gm.GMenu, screen_game_menu);
    EXPECT_TRUE(global.Menu == "Game");
    app.settle();
    // Its Start lies over practice's ">" key, also drawn in the same frame.
    ASSERT_TRUE(press(app, "Write"));
    ASSERT_TRUE(press(app, "Start"));
    ASSERT_EQ(gm.GMenu, screen_choose);
    const int wrongs = plays_of(app, snd_wrong);
    harness::tap_layout(app, 700, 3520);
    EXPECT_EQ(gm.GMenu, screen_practice);
    app.run(10);
    EXPECT_EQ(gm.PracticeTurn, 1);
    EXPECT_EQ(plays_of(app, snd_wrong), wrongs);
}

} // namespace
