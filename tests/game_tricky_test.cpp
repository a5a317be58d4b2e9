// Tricky facts played by taps: the endless game's misses come back first, a
// miss again comes back within three questions, two quick rights clear a
// fact and the round ends with the picture of the table; with nothing
// recorded, ten fresh facts; the picture one tap away from the game menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "game/core/fact_record.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "harness/game_play.h"
#include "localization/text_ids.h"
#include "shell/global.h"

namespace {

using Fact = std::pair<int, int>;
Fact fact(const game_main& gm) { return std::minmax(gm.Number_1, gm.Number_2); }

class Tricky : public ::testing::Test {
protected:
    void start(int mode) {
        ASSERT_TRUE(harness::press(app, txt_choice));
        ASSERT_TRUE(harness::press(app, txt_small));
        ASSERT_TRUE(harness::press(app, mode));
        ASSERT_TRUE(harness::press(app, txt_start));
        app.run(1);
    }
    void right() { harness::tap_offer(app, 2), app.settle(); }
    void wrong_then_right() { harness::tap_offer(app, 0), app.settle(), right(); }
    void end() { harness::tap_end_button(app), app.settle(); }
    harness::App app{offscreen::phone(), 7};
    game_main& gm = harness::enter_game(app);
};

TEST_F(Tricky, MissesComeBackFirstAndClearWithTwoQuickRights) {
    start(txt_endless);
    std::vector<Fact> missed;
    while (missed.size() < 3) { // three different facts missed, the rest right
        const Fact f = fact(gm);
        if (std::find(missed.begin(), missed.end(), f) == missed.end()) missed.push_back(f), wrong_then_right();
        else right();
    }
    end();

    start(txt_tricky);
    ASSERT_EQ(gm.GMenu, screen_tricky);
    std::vector<Fact> first;
    for (int i = 0; i < 3; ++i) first.push_back(fact(gm)), right();
    EXPECT_EQ(std::set<Fact>(first.begin(), first.end()), std::set<Fact>(missed.begin(), missed.end()))
        << "the three facts missed are the first three asked";

    // Missed again: back within three questions.
    const Fact again = fact(gm);
    wrong_then_right();
    bool back = false;
    for (int i = 0; i < 3 && !back; ++i) back = fact(gm) == again, back ? void() : right();
    EXPECT_TRUE(back);

    // Right at once from here on: the round ends when all are cleared.
    int questions = 0;
    while (gm.GMenu == screen_tricky && questions < 20) right(), ++questions;
    EXPECT_EQ(gm.GMenu, screen_table_today) << "the round ends once nothing is left";
    app.run(1);
    EXPECT_TRUE(app.find_text("Your table today"));
    EXPECT_TRUE(app.find_text("2")) << "the fact missed twice says so";
    EXPECT_EQ(fact_counts(global.Facts, again.first, again.second).missed, 2);
    // Nothing of it is stored.
    app.let_save();
    const auto stored = app.settings();
    EXPECT_TRUE(!stored || stored->find("ricky") == std::string::npos);
}

TEST_F(Tricky, WithNothingRecordedTenFreshFactsOfTheTable) {
    start(txt_tricky);
    std::set<Fact> asked;
    for (int i = 0; i < 10 && gm.GMenu == screen_tricky; ++i) {
        asked.insert(fact(gm));
        EXPECT_GE(fact(gm).first, 1);
        EXPECT_LE(fact(gm).second, 10);
        right();
    }
    EXPECT_EQ(asked.size(), 10u);
    EXPECT_EQ(gm.GMenu, screen_table_today);
    EXPECT_EQ(global.Facts.facts.size(), 10u) << "they feed the record";
}

TEST_F(Tricky, TheTableIsOneTapAwayWhileTrickyFactsIsChosenAndBackReturns) {
    ASSERT_TRUE(harness::press(app, txt_endless));
    EXPECT_FALSE(app.find_text("Your table"));
    ASSERT_TRUE(harness::press(app, txt_tricky));
    ASSERT_TRUE(harness::press(app, txt_your_table));
    app.run(1);
    EXPECT_EQ(gm.GMenu, screen_table_today);
    EXPECT_TRUE(app.find_text("Your table today"));
    EXPECT_TRUE(app.find_text("Not asked yet"));
    ASSERT_TRUE(harness::press(app, txt_back));
    EXPECT_EQ(gm.GMenu, screen_game_menu);
    EXPECT_EQ(gm.GameMode, screen_tricky) << "the choice stays";
}

} // namespace
