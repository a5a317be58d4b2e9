// Counting facts.
#include "game/core/fact_record.h"

#include <algorithm>
#include <utility>

namespace {
template <class Record> auto* find(Record& record, int a, int b) {
    // Factor order does not matter: 7 x 3 and 3 x 7 both look for a = 3, b = 7, which is how
    // entry() stores them.
    if (a > b) std::swap(a, b);
    for (auto& f : record.facts)
        if (f.a == a && f.b == b) return &f;
    // The cast gives both returns one type, as the deduced return type requires, for const and
    // non-const records alike.
    return static_cast<decltype(&record.facts.front())>(nullptr);
}

FactCounts& entry(FactRecord& record, int a, int b) {
    if (FactCounts* f = find(record, a, b)) return *f;
    record.facts.push_back({std::min(a, b), std::max(a, b)});
    return record.facts.back();
}
} // namespace

FactOutcome fact_outcome(bool right, long frames) {
    if (!right) return FactOutcome::missed;
    // The limit is inclusive: exactly quick_frames still counts as quick.
    return frames <= quick_frames ? FactOutcome::quick : FactOutcome::slow;
}

// Unlike entry(), a lookup of an unknown fact adds nothing to the record.
FactCounts fact_counts(const FactRecord& record, int a, int b) {
    if (const FactCounts* f = find(record, a, b)) return *f;
    return {std::min(a, b), std::max(a, b)};
}

void fact_asked(FactRecord& record, int a, int b) { entry(record, a, b).asked += 1; }

void fact_answered(FactRecord& record, int a, int b, FactOutcome outcome) {
    FactCounts& f = entry(record, a, b);
    switch (outcome) {
    case FactOutcome::quick: f.quick += 1; break;
    case FactOutcome::slow: f.slow += 1; break;
    case FactOutcome::missed: f.missed += 1; break;
    }
}

// The worst outcome wins: five quick answers and one miss give missed. `asked` is ignored, so a
// fact asked but never answered is still not_asked.
FactState fact_state(const FactCounts& f) {
    if (f.missed > 0) return FactState::missed;
    if (f.slow > 0) return FactState::slow;
    if (f.quick > 0) return FactState::known;
    return FactState::not_asked;
}
