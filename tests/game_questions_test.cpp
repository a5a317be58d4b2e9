// The question generator over many seeded draws: factor bounds, offers,
// slots, and the practice and connecting lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "game/core/game_main.h"
#include "game/core/questions.h"
#include "harness/app.h"
#include "runtime/runtime.h"

namespace {

// Checks the question generator by calling its functions directly on a controller and reading the
// fields they fill, without taps or frames. Bounds are asserted on every draw, while sets collect
// what came up, so that full coverage and varied order can be checked after the loop. Fields are
// given known values before a call to show which of them it resets and which it leaves alone.
constexpr int draws = 3000;

// Sorts a copy, so the caller's order survives. The size check comes first: it keeps the indexing
// in range and, with the comparison, rules out duplicates. For n = 3, {1, 1, 3} fails at i = 1,
// where 2 is expected.
template <class C>
bool holds_1_to(const C& c, int n) {
    std::vector<int> v(c.begin(), c.end());
    std::sort(v.begin(), v.end());
    if (static_cast<int>(v.size()) != n) return false;
    for (int i = 0; i < n; ++i)
        if (v[static_cast<std::size_t>(i)] != i + 1) return false;
    return true;
}

std::vector<int> connecting_right(const game_main& g) {
    std::vector<int> v;
    // An empty entry becomes -1, which no list of 1 to n contains, so holds_1_to fails on it
    // instead of overlooking it.
    for (const auto& e : g.ConnectingN2) v.push_back(e.value_or(-1));
    return v;
}

bool is_arrangement(const std::array<int, 3>& p) {
    std::array<int, 3> s = p;
    std::sort(s.begin(), s.end());
    return s == std::array<int, 3>{0, 1, 2};
}

// A controller on the booted application, driven by direct calls.
class Questions : public ::testing::Test {
protected:
    harness::App app_{offscreen::phone(), 11};
    // Has to follow app_, because the instance is created on the application that app_ boots.
    game_main& g = rt::instance_create<game_main>(0, 0, 0);

    // Offers of one question: right, different from each other, never negative.
    void expect_offers(int spread) {
        // A failing ASSERT returns from this helper only; the calling loop goes on with its next
        // draw.
        const int r = g.Number_1 * g.Number_2;
        ASSERT_EQ(g.Hint_R, r);
        ASSERT_NE(g.Hint_1, r);
        ASSERT_NE(g.Hint_2, r);
        ASSERT_NE(g.Hint_1, g.Hint_2);
        ASSERT_GE(g.Hint_1, std::max(0, r - spread));
        ASSERT_LE(g.Hint_1, r + spread);
        // With a product of 0 the first offer can only lie in 1 to spread, since 0 is the right
        // answer. The second may go one further, to spread + 1. For a product of 6 and spread 50
        // both lie in 0 to 56.
        ASSERT_GE(g.Hint_2, r == 0 ? 1 : std::max(0, r - spread));
        ASSERT_LE(g.Hint_2, r == 0 ? spread + 1 : r + spread);
        ASSERT_TRUE(is_arrangement(g.HintPosition));
    }
};

TEST_F(Questions, FactorsOffersAndListsStayInTheirBounds) {
    struct Case {
        int multiplies_mode, multiplier;
        double range;
        int first_lo, first_hi, second_hi, list;
    };
    // The last column follows the range even with a chosen multiplier: 10 with range 400 asks
    // second factors up to 10 but still builds a list of 20, and 11 with range 100 does the
    // opposite.
    const Case cases[] = {
        {0, 1, 100, 0, 10, 10, 10},   // small table
        {0, 1, 400, 0, 20, 20, 20},   // large table
        {1, 10, 400, 10, 10, 10, 20}, // chosen multiplier: the range plays no part
        {1, 11, 100, 11, 11, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "multiplier " << c.multiplier << " range " << c.range);
        g.DifficultyMultiplies = c.multiplies_mode;
        g.Multiplies = c.multiplier;
        g.DifficultyRange = c.range;
        std::set<int> firsts, seconds;
        for (int i = 0; i < draws; ++i) {
            // Leftover values that generate_numbers must replace; without them the "?" and 0
            // checks below could pass on untouched fields.
            g.NumberResult = "12", g.NumberResultTop = "3", g.NumberResultBot = "4", g.PracticeTurn = 5;
            generate_numbers(g);
            ASSERT_GE(g.Number_1, c.first_lo);
            ASSERT_LE(g.Number_1, c.first_hi);
            ASSERT_GE(g.Number_2, 0);
            ASSERT_LE(g.Number_2, c.second_hi);
            firsts.insert(g.Number_1);
            seconds.insert(g.Number_2);
            ASSERT_EQ(g.HintRange, 50);
            expect_offers(50);
            ASSERT_EQ(g.NumberResult, "?");
            ASSERT_EQ(g.NumberResultTop, "?");
            ASSERT_EQ(g.NumberResultBot, "?");
            ASSERT_EQ(g.PracticeTurn, 0);
            ASSERT_EQ(g.PracticeTurnMax, c.list);
            ASSERT_TRUE(holds_1_to(g.Practice, c.list));
            ASSERT_TRUE(holds_1_to(g.ConnectingN1, 10));
            ASSERT_TRUE(holds_1_to(connecting_right(g), 10));
        }
        // Every factor of the range comes up, the ends included.
        EXPECT_EQ(static_cast<int>(firsts.size()), c.first_hi - c.first_lo + 1);
        // Second factors start at 0, so an upper end of 20 means 21 different values. A chosen
        // multiplier gives a single first factor: 10 - 10 + 1 = 1.
        EXPECT_EQ(static_cast<int>(seconds.size()), c.second_hi + 1);
    }
}

TEST_F(Questions, OffersAroundAProductOfZeroAndOfSix) {
    // Set by hand because sc_hint_offers is called here without generate_numbers, which otherwise
    // sets it.
    g.HintRange = 50;
    for (const auto& [n1, n2] : {std::pair{0, 7}, std::pair{2, 3}}) {
        SCOPED_TRACE(testing::Message() << n1 << " x " << n2);
        g.Number_1 = n1, g.Number_2 = n2;
        int zeros = 0;
        std::set<std::array<int, 3>> slots;
        for (int i = 0; i < draws; ++i) {
            sc_hint_offers(g);
            expect_offers(50);
            // Adds at most 1 per draw, as the two offers must differ.
            zeros += (g.Hint_1 == 0) + (g.Hint_2 == 0);
            slots.insert(g.HintPosition);
        }
        if (n1 * n2 == 6) {
            EXPECT_GT(zeros, draws / 4); // clamping at 0 makes it frequent
        }
        // Three offers can be arranged in 3 x 2 x 1 = 6 ways, and each must turn up.
        EXPECT_EQ(slots.size(), 6u);
    }
}

TEST_F(Questions, ProductZeroWithSpreadOneStillFindsTwoOffers) {
    // The second offer's wider spread is what leaves it a value to take.
    g.Number_1 = 0, g.Number_2 = 5;
    for (int i = 0; i < 100; ++i) {
        sc_practice_hint(g);
        // The first offer may be 0 or 1, and 0 is right, so it is 1. The second may reach 2 and
        // must avoid 0 and 1, so it is 2.
        ASSERT_EQ(std::make_pair(g.Hint_1, g.Hint_2), std::make_pair(1, 2));
    }
}

TEST_F(Questions, PracticeOffersAreTheTwoNeighboursAndNothingElseChanges) {
    // Fills the lists before they are copied for comparison. It also has to run before the factors
    // are set, as it would overwrite them.
    generate_numbers(g);
    const std::vector<int> practice = g.Practice;
    const auto connecting = g.ConnectingN1;
    g.Number_1 = 3, g.Number_2 = 4;
    // generate_numbers would turn these into "?" and 0, so their survival shows that no new
    // question was generated.
    g.NumberResult = "1", g.PracticeTurn = 2;
    std::set<std::array<int, 3>> slots;
    for (int i = 0; i < 200; ++i) {
        sc_practice_hint(g);
        EXPECT_EQ(g.HintRange, 1);
        std::array<int, 3> offers{g.Hint_1, g.Hint_2, g.Hint_R};
        std::sort(offers.begin(), offers.end());
        EXPECT_EQ(offers, (std::array<int, 3>{11, 12, 13}));
        EXPECT_EQ(g.Hint_R, 12);
        EXPECT_TRUE(is_arrangement(g.HintPosition));
        slots.insert(g.HintPosition);
    }
    EXPECT_EQ(slots.size(), 6u);
    EXPECT_EQ(std::make_pair(g.Number_1, g.Number_2), std::make_pair(3, 4));
    EXPECT_EQ(g.NumberResult, "1");
    EXPECT_EQ(g.PracticeTurn, 2);
    EXPECT_EQ(g.Practice, practice);
    EXPECT_EQ(g.ConnectingN1, connecting);
}

TEST_F(Questions, ListsAreShuffledAfreshEachTime) {
    g.DifficultyRange = 400;
    std::set<std::vector<int>> practice, left;
    for (int i = 0; i < 20; ++i) {
        sc_non_repetetive_number_list(g);
        EXPECT_EQ(g.PracticeTurnMax, 20);
        EXPECT_TRUE(holds_1_to(g.Practice, 20));
        practice.insert(g.Practice);
        sc_non_repetetive_number_list_connecting(g);
        EXPECT_TRUE(holds_1_to(g.ConnectingN1, 10));
        EXPECT_TRUE(holds_1_to(connecting_right(g), 10));
        left.insert(std::vector<int>(g.ConnectingN1.begin(), g.ConnectingN1.end()));
    }
    // A list shuffled just once would leave one entry in the set; more than 15 of 20 allows a few
    // repeats.
    EXPECT_GT(practice.size(), 15u);
    EXPECT_GT(left.size(), 15u);
}

} // namespace
