// The run's fact record and the Tricky facts order: the scheduler's rules
// as a table, and the record fed by real play in the existing modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/fact_record.h"
#include "game/core/game_main.h"
#include "game/core/tricky_round.h"
#include "harness/game_play.h"
#include "localization/text_ids.h"
#include "shell/global.h"

namespace {

using O = FactOutcome;

// Writes the queue front to back as "axb:need " entries, so one string comparison checks the order
// of the facts and the count each still needs. Every entry ends in a space, which is why the
// expected strings do too.
std::string order(const TrickyRound& r) {
    std::string s;
    for (const TrickyFact& f : r.queue) s += std::to_string(f.a) + "x" + std::to_string(f.b) + ":" + std::to_string(f.need) + " ";
    return s;
}

TrickyRound round_of(std::vector<TrickyFact> q) { return {std::move(q)}; }

// The whole queue is compared after the answers, so a case also fails when a fact that was not
// asked moves or changes its count.
TEST(TrickyRound, EachOutcomeMovesTheFrontFact) {
    // Facts given by two numbers keep the default need, which the expected strings show as 2. The
    // fresh facts in the table spell out a need of 1.
    const TrickyFact a{2, 3}, b{4, 5}, c{6, 7}, d{8, 9};
    struct Case {
        const char* what;
        std::vector<TrickyFact> queue;
        std::vector<O> answers; // first answers to the front fact, one after another
        std::string after;
    } cases[] = {
        {"a miss comes back after two others", {a, b, c, d}, {O::missed}, "4x5:2 6x7:2 2x3:2 8x9:2 "},
        {"a miss with one other left comes back after it", {a, b}, {O::missed}, "4x5:2 2x3:2 "},
        {"the only one left comes back at once", {a}, {O::missed}, "2x3:2 "},
        {"a quick right waits for its second at the back", {a, b, c}, {O::quick}, "4x5:2 6x7:2 2x3:1 "},
        {"two quick rights in a row clear it", {a}, {O::quick, O::quick}, ""},
        {"a slow right starts it over", {a, b}, {O::quick, O::quick, O::slow}, "4x5:1 2x3:2 "},
        {"a miss after one quick right starts it over", {a}, {O::quick, O::missed}, "2x3:2 "},
        {"a fresh fact clears with one quick right", {{3, 4, 1}, b}, {O::quick}, "4x5:2 "},
        {"a fresh fact answered slowly becomes tricky", {{3, 4, 1}, b}, {O::slow}, "4x5:2 3x4:2 "},
        {"nothing left, nothing moves", {}, {O::missed}, ""},
    };
    for (const Case& c : cases) {
        TrickyRound r = round_of(c.queue);
        // Each answer goes to whichever fact is in front by then. In the slow case {2x3, 4x5}
        // turns into 4x5:2 2x3:1 after the first quick right, 2x3:1 4x5:1 after the second, and
        // the slow one sends 2x3 back with its need at 2 again.
        for (const O o : c.answers) tricky_answer(r, o);
        EXPECT_EQ(order(r), c.after) << c.what;
    }
}

TEST(FactRecord, CountsOneFactForBothOrdersAndTellsItsState) {
    FactRecord r;
    fact_asked(r, 8, 7);
    // quick_frames itself still counts as quick; one frame more, as below, is slow.
    fact_answered(r, 7, 8, fact_outcome(true, quick_frames));
    EXPECT_EQ(fact_counts(r, 8, 7).asked, 1);
    EXPECT_EQ(fact_state(fact_counts(r, 7, 8)), FactState::known);
    fact_answered(r, 8, 7, fact_outcome(true, quick_frames + 1));
    EXPECT_EQ(fact_state(fact_counts(r, 7, 8)), FactState::slow);
    // A wrong answer is a miss however fast it came.
    fact_answered(r, 7, 8, fact_outcome(false, 1));
    EXPECT_EQ(fact_state(fact_counts(r, 7, 8)), FactState::missed);
    EXPECT_EQ(fact_state(fact_counts(r, 3, 3)), FactState::not_asked);
    // One entry proves that 8 x 7 and 7 x 8 share a record and that looking up 3 x 3 added none.
    EXPECT_EQ(r.facts.size(), 1u);
}

TEST(FactRecord, TrickyFactsAreMostMissedThenSlowWithinTheTable) {
    FactRecord r;
    auto answer = [&](int a, int b, O o) { fact_asked(r, a, b), fact_answered(r, a, b, o); };
    answer(2, 9, O::slow);
    answer(3, 4, O::missed);
    answer(6, 7, O::missed);
    answer(7, 6, O::missed);
    answer(5, 5, O::quick);
    answer(12, 3, O::missed); // off the small table
    answer(0, 4, O::missed);  // zero is a factor of the questions too
    std::string got;
    for (const TrickyFact& f : tricky_facts(r, 10)) got += std::to_string(f.a) + "x" + std::to_string(f.b) + " ";
    // 6x7 leads because its two misses, one in each order, add up on one fact. The single misses
    // follow, then the slow 2x9. 5x5 was only ever quick and is left out.
    EXPECT_EQ(got, "6x7 3x4 0x4 2x9 ");
    // The wider table lets 12 x 3 in as the fifth.
    EXPECT_EQ(tricky_facts(r, 20).size(), 5u);
}

TEST(FactRecord, FreshFactsAreTheOnesNotAskedYet) {
    FactRecord r;
    std::vector<int> all;
    // The pair numbers go in unshuffled, which makes the picks predictable: the first ten are 1 x
    // 1 to 1 x 10.
    for (int i = 0; i < fact_pair_count(10); ++i) all.push_back(i);
    const auto first = fresh_facts(r, 10, all, tricky_fresh_count);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[0].a, 1);
    EXPECT_EQ(first[9].b, 10);
    fact_asked(r, 1, 1);
    const auto next = fresh_facts(r, 10, all, tricky_fresh_count);
    EXPECT_EQ(next[0].b, 2); // 1 x 1 was asked
    // Every pair asked: the asked ones fill the round.
    for (int a = 1; a <= 10; ++a)
        for (int b = a; b <= 10; ++b) fact_asked(r, a, b);
    EXPECT_EQ(fresh_facts(r, 10, all, tricky_fresh_count).size(), 10u);
    // Pairs with the smaller factor first: 20 * 21 / 2 = 210.
    EXPECT_EQ(fact_pair_count(20), 210);
}

// Real play: what the endless game, a time-out and the connecting puzzle record.
TEST(FactRecord, PlayFeedsTheRecord) {
    harness::App app;
    game_main& gm = harness::enter_game(app);
    harness::press(app, txt_choice);
    harness::press(app, txt_endless);
    harness::press(app, txt_start);
    // The factors are copied before the taps, since a right answer brings the next question.
    const int a = gm.Number_1, b = gm.Number_2;
    harness::tap_offer(app, 0); // wrong first, then right: a miss
    app.settle();
    harness::tap_offer(app, 2);
    app.settle();
    EXPECT_EQ(fact_counts(global.Facts, a, b).missed, 1);
    EXPECT_EQ(fact_counts(global.Facts, b, a).quick, 0);
    const int c = gm.Number_1, d = gm.Number_2;
    harness::tap_offer(app, 2); // right at once
    app.settle();
    const FactCounts quick = fact_counts(global.Facts, c, d);
    EXPECT_GE(quick.quick, 1);
    const int e = gm.Number_1, f = gm.Number_2;
    // Waits past the quick limit, so the right tap that follows counts as slow.
    app.run(static_cast<int>(quick_frames) + 10);
    harness::tap_offer(app, 2); // right, but slowly
    app.settle();
    EXPECT_GE(fact_counts(global.Facts, e, f).slow, 1);
    harness::tap_end_button(app);
    app.settle();

    // The time run's countdown runs out on a question: a miss.
    harness::press(app, txt_time_run);
    harness::press(app, txt_start);
    const int g = gm.Number_1, h = gm.Number_2;
    // The question is random and may be a fact missed earlier in this test, so only the increase
    // is checked.
    const int missed = fact_counts(global.Facts, g, h).missed;
    app.run(1260);
    EXPECT_EQ(gm.Win, 2);
    EXPECT_EQ(fact_counts(global.Facts, g, h).missed, missed + 1);
}

TEST(FactRecord, TheDuelRecordsNothing) {
    harness::App app;
    harness::enter_game(app);
    harness::press(app, txt_duel);
    harness::press(app, txt_start);
    app.run(30);
    // global.Facts is one shared object, so this holds only if the record is also empty when the
    // duel begins.
    EXPECT_TRUE(global.Facts.facts.empty());
}

} // namespace
