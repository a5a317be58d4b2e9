#pragma once
// The order of a Tricky facts round: this run's missed facts first (most
// missed first), then its slow ones. The front fact is the one asked; its
// first answer decides where it goes: two quick right answers in a row clear
// it, a slow one starts it over at the back, a miss brings it back after two
// other facts (at once when it is the only one left).
#include <vector>

#include "game/core/fact_record.h"

// How many fresh facts a round asks when nothing is tricky yet.
inline constexpr int tricky_fresh_count = 10;
// Quick right answers in a row that clear a tricky fact.
inline constexpr int tricky_clear_streak = 2;
// How many other facts come before a missed one again.
inline constexpr int tricky_miss_gap = 2;

struct TrickyFact {
    int a = 0, b = 0;
    int need = tricky_clear_streak; // quick right answers in a row still wanting
};

struct TrickyRound {
    std::vector<TrickyFact> queue; // the front one is asked
};

// The missed facts, most missed first, then the slow ones, most often slow
// first; each in the order first asked where they tie. Only facts with both
// factors in 0 .. top (the questions of that table, zero included).
std::vector<TrickyFact> tricky_facts(const FactRecord& record, int top);
// Facts of 1 .. top not yet asked, in `order` (indices into the top x top
// pairs a <= b, e.g. shuffled), at most `count`; asked ones fill up when too
// few are left. Each clears with one quick answer.
std::vector<TrickyFact> fresh_facts(const FactRecord& record, int top, const std::vector<int>& order, int count);
// The number of pairs a <= b of 1 .. top, the range of `order` above.
int fact_pair_count(int top);
// Moves the front fact by the outcome of its first answer.
void tricky_answer(TrickyRound& round, FactOutcome outcome);
