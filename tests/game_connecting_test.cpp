// Connecting: the two shuffled columns of the chosen multiplier, selecting a
// question, right and wrong pairs (each clears the selection), the finish
// overlay and the end button.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/assets.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "harness/game_play.h"
#include "shell/global.h"

namespace {

using harness::plays_of;
using harness::press;

// Solves the connecting puzzle by tapping rows of its two columns, questions on the left and
// products on the right. start() goes through the menus to the puzzle of one multiplier; a test
// then taps a question, which selects it, and a product, which settles the pair. The columns are
// shuffled, so tests look up the row of a factor with question_row() and product_row() instead of
// assuming one. Results are read from the game's fields, the drawn boxes and the sounds.
class Connecting : public ::testing::Test {
protected:
    void start(int multiplier) {
        ASSERT_TRUE(press(app, "Connecting"));
        ASSERT_TRUE(press(app, "Start"));
        ASSERT_EQ(gm.GMenu, screen_choose_low);
        // 1 needs no tap: starting without choosing a multiplier gives the questions "k x 1 = ".
        if (multiplier != 1) {
            ASSERT_TRUE(press(app, std::to_string(multiplier)));
        }
        ASSERT_TRUE(press(app, "Start"));
        ASSERT_EQ(gm.GMenu, screen_connecting);
    }
    // Layout height of a row, from 270 for row 0 to 3600 for row 9; dividing by SCMR gives the
    // scene height that drawn texts carry.
    static double row_y(int i) { return 270 + 370.0 * i; }
    void tap_question(int row) { tap(-800, row); }
    void tap_product(int row) { tap(800, row); }
    void tap(double from_centre, int row) {
        harness::tap_layout(app, from_centre, row_y(row));
        app.run(1);
    }
    // The row holding factor k in the left or the right column.
    int question_row(int k) const { return find(gm.ConnectingN1, k); }
    // The right column stores factors, not products, and a paired entry is empty. An empty
    // optional equals no number, so the result is -1 once k is paired; check that before tapping,
    // as -1 is no row.
    int product_row(int k) const {
        for (int j = 0; j < 10; ++j)
            if (gm.ConnectingN2[static_cast<std::size_t>(j)] == k) return j;
        return -1;
    }
    template <class A>
    static int find(const A& a, int k) {
        for (int j = 0; j < 10; ++j)
            if (a[static_cast<std::size_t>(j)] == k) return j;
        return -1;
    }
    int sounds() const { return static_cast<int>(app.plays().size()); }
    // Either field counts as a selection, so expecting false requires both the row and its product
    // to be cleared.
    bool selected() const { return gm.Connect.has_value() || gm.Connecting1.has_value(); }

    harness::App app{offscreen::phone(), 11};
    game_main& gm = harness::enter_game(app);
};

TEST_F(Connecting, ColumnsHoldTheTenQuestionsAndProductsOfTheMultiplier) {
    start(7);
    EXPECT_EQ(gm.MenuType, "Game");
    // Ten rows can fill a set with 1 to 10 only if no factor is repeated, so comparing the sets
    // also rules out duplicates.
    std::set<int> left, right;
    for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        left.insert(gm.ConnectingN1[k]);
        right.insert(*gm.ConnectingN2[k]);
        const auto q = app.find_text(std::to_string(gm.ConnectingN1[k]) + " x 7 = ");
        const auto p = app.find_text(std::to_string(*gm.ConnectingN2[k] * 7));
        ASSERT_TRUE(q && p) << i;
        EXPECT_LT(q->cmd.x, global.Camera_w / 2);
        EXPECT_GT(p->cmd.x, global.Camera_w / 2);
        EXPECT_NEAR(q->cmd.y, row_y(i) / global.SCMR, 1);
        EXPECT_NEAR(p->cmd.y, row_y(i) / global.SCMR, 1);
    }
    EXPECT_EQ(left, std::set<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(right, left);
}

TEST_F(Connecting, EveryPairClearsTheSelectionAndOnlyARightOneRemovesBoxes) {
    start(3);
    // A product before any question: nothing, silently.
    int before = sounds();
    tap_product(0);
    EXPECT_FALSE(selected());
    EXPECT_EQ(sounds(), before);

    // A second question replaces the first; the selected one shows in Color2.
    tap_question(0);
    tap_question(1);
    ASSERT_EQ(gm.Connect, 1);
    // Connect holds the row and Connecting1 the product it needs: a 4 in row 1 gives 12.
    EXPECT_EQ(gm.Connecting1, gm.ConnectingN1[1] * 3);
    EXPECT_EQ(harness::fill_at(app, -800, row_y(0)), gm.Color2S);
    EXPECT_EQ(harness::fill_at(app, -800, row_y(1)), gm.Color2);
    EXPECT_EQ(sounds(), before) << "selecting is silent";

    // A wrong pair: wrong sound, nothing removed, no selection left.
    const int k = gm.ConnectingN1[1];
    // k % 10 + 1 is another factor within 1 to 10: 3 gives 4 and 10 gives 1. It can't be k, so the
    // pair is wrong whatever the shuffle.
    tap_product(product_row(k % 10 + 1));
    EXPECT_EQ(app.plays().back().sound, snd_wrong);
    EXPECT_FALSE(selected());
    EXPECT_EQ(harness::fill_at(app, -800, row_y(1)), gm.Color2S);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(gm.ConnectingN2[static_cast<std::size_t>(i)] && gm.Connected[static_cast<std::size_t>(i)]);
    before = sounds();
    tap_product(product_row(k));
    EXPECT_EQ(sounds(), before) << "the wrong pair left nothing selected";

    // A right pair: correct sound, both boxes gone, no selection left.
    tap_question(1);
    tap_product(product_row(k));
    EXPECT_EQ(app.plays().back().sound, snd_correct);
    EXPECT_FALSE(selected());
    // The two sides record a removal differently: the question's row turns false in Connected,
    // while the product's entry in ConnectingN2 is emptied.
    EXPECT_FALSE(gm.Connected[1]);
    EXPECT_EQ(product_row(k), -1);
    EXPECT_FALSE(app.find_text(std::to_string(k) + " x 3 = "));
    EXPECT_FALSE(app.find_text(std::to_string(k * 3)));
    before = sounds();
    // Only k has been removed, so this other product still has a row to tap. It goes first,
    // because selecting a question beforehand would make a pair of it.
    tap_product(product_row(k % 10 + 1));
    tap_question(1); // where the paired question stood
    EXPECT_EQ(sounds(), before) << "the right pair left nothing selected";
    EXPECT_FALSE(selected());
}

TEST_F(Connecting, TenRightPairsFinishThePuzzle) {
    start(1);
    // The texts are checked in a loop of their own, before any pairing, since each right pair
    // takes its two boxes away.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(app.find_text(std::to_string(k) + " x 1 = "));
        EXPECT_TRUE(app.find_text(std::to_string(k)));
    }
    for (int k = 1; k <= 10; ++k) {
        // Checked before each pair, so the win can't come before the tenth.
        ASSERT_EQ(gm.Win, 0);
        tap_question(question_row(k));
        tap_product(product_row(k));
    }
    EXPECT_EQ(gm.Win, 1);
    const auto& p = app.plays();
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[p.size() - 2].sound, snd_correct);
    EXPECT_EQ(p.back().sound, snd_win);
    EXPECT_EQ(p.back().frame, p[p.size() - 2].frame) << "together";
    EXPECT_EQ(plays_of(app, snd_correct), 10);
    EXPECT_TRUE(app.find_text("Finished!"));

    // The end button is inert under the overlay; the game menu follows when it ends.
    harness::tap_layout(app, 0, 1920);
    app.run(1);
    EXPECT_EQ(gm.GMenu, screen_connecting);
    app.run(240);
    EXPECT_EQ(gm.GMenu, screen_game_menu);
    EXPECT_EQ(gm.Win, 0);
}

TEST_F(Connecting, EndButtonLeavesMidPuzzle) {
    start(5);
    // Leaves a question selected, so the end button is tried with a pair half made.
    tap_question(0);
    harness::tap_layout(app, 0, 1920);
    app.run(1);
    EXPECT_EQ(gm.GMenu, screen_game_menu);
    EXPECT_EQ(app.plays().back().sound, snd_back);
}

} // namespace
