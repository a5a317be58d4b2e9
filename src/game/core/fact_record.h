#pragma once
// What the game learns about the child in one run: every fact asked in the
// single-player modes, how often it was missed and how quickly it was right.
// A fact is one unordered pair (7 x 8 = 8 x 7). It lives in memory only and
// is never stored.
#include <vector>

// A right answer within this many frames (3 s) counts as known.
inline constexpr long quick_frames = 180;

// How the first answer to a question went.
enum class FactOutcome { quick, slow, missed };

struct FactCounts {
    int a = 0, b = 0; // the factors, a <= b
    int asked = 0, missed = 0, quick = 0, slow = 0;
};

// The facts in the order they were first asked.
struct FactRecord {
    std::vector<FactCounts> facts;
};

// What a fact's cell on the table shows.
enum class FactState { not_asked, known, slow, missed };

// The outcome of a first answer: wrong (or a countdown run out) is a miss.
FactOutcome fact_outcome(bool right, long frames);
// The counts of a x b (all zero when it was never asked).
FactCounts fact_counts(const FactRecord& record, int a, int b);
// Counts a x b as asked once more.
void fact_asked(FactRecord& record, int a, int b);
// Counts the first answer to a x b.
void fact_answered(FactRecord& record, int a, int b, FactOutcome outcome);
// Missed at all, else slow at all, else known; not asked until answered once.
FactState fact_state(const FactCounts& counts);
