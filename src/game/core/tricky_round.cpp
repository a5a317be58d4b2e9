// Ordering a Tricky facts round.
#include "game/core/tricky_round.h"

#include <algorithm>
#include <iterator>

namespace {
// Tests only the low end of a and the high end of b, which bounds both factors only while a <= b.
bool in_table(const FactCounts& f, int top) { return f.a >= 0 && f.b <= top; }

// The pair of index i among a <= b of 1 .. top, row by row.
TrickyFact pair_at(int i, int top) {
    // Row a holds the pairs (a, a) to (a, top). With top 3, index 4 passes the three pairs of row
    // 1, leaving 1, and lands on (2, 3).
    for (int a = 1; a <= top; ++a) {
        const int row = top - a + 1;
        if (i < row) return {a, a + i, 1};
        i -= row;
    }
    return {top, top, 1};
}
} // namespace

std::vector<TrickyFact> tricky_facts(const FactRecord& record, int top) {
    std::vector<FactCounts> missed, slow;
    for (const FactCounts& f : record.facts) {
        if (!in_table(f, top)) continue;
        // A fact both missed and slow goes into the first list only, so it is queued once.
        if (f.missed > 0) missed.push_back(f);
        else if (f.slow > 0) slow.push_back(f);
    }
    std::stable_sort(missed.begin(), missed.end(), [](const auto& x, const auto& y) { return x.missed > y.missed; });
    std::stable_sort(slow.begin(), slow.end(), [](const auto& x, const auto& y) { return x.slow > y.slow; });
    std::vector<TrickyFact> out;
    for (const auto* list : {&missed, &slow})
        for (const FactCounts& f : *list) out.push_back({f.a, f.b, tricky_clear_streak});
    return out;
}

int fact_pair_count(int top) { return top * (top + 1) / 2; }

std::vector<TrickyFact> fresh_facts(const FactRecord& record, int top, const std::vector<int>& order, int count) {
    std::vector<TrickyFact> fresh, asked;
    for (const int i : order) {
        if (i < 0 || i >= fact_pair_count(top)) continue;
        const TrickyFact f = pair_at(i, top);
        (fact_counts(record, f.a, f.b).asked == 0 ? fresh : asked).push_back(f);
    }
    fresh.insert(fresh.end(), asked.begin(), asked.end());
    // The clamp turns a negative count into an empty round instead of a huge unsigned size.
    if (static_cast<int>(fresh.size()) > count) fresh.resize(static_cast<std::size_t>(std::max(0, count)));
    return fresh;
}

void tricky_answer(TrickyRound& round, FactOutcome outcome) {
    auto& q = round.queue;
    if (q.empty()) return;
    // Copied because the erase below destroys the front element.
    TrickyFact f = q.front();
    q.erase(q.begin());
    switch (outcome) {
    case FactOutcome::quick:
        f.need -= 1;
        if (f.need > 0) q.push_back(f);
        break;
    case FactOutcome::slow:
        // Also raises a fresh fact, which started at 1, to the full streak.
        f.need = tricky_clear_streak;
        q.push_back(f);
        break;
    case FactOutcome::missed:
        f.need = tricky_clear_streak;
        // The front is already erased: missing A in A B C D gives B C A D. With fewer others left,
        // the minimum keeps the position within the queue.
        q.insert(q.begin() + std::min<std::ptrdiff_t>(tricky_miss_gap, std::ssize(q)), f);
        break;
    }
}
