// Feeding the run's fact record from the single-player modes.
#include "game/core/fact_watch.h"

#include "game/core/game_main.h"
#include "runtime/runtime.h"
#include "shell/global.h"

namespace {
// Frames are the unit throughout this file, matching the limit quick_frames that a right answer is
// held against.
long now() { return rt::runtime().frame_count(); }
std::size_t at(int i) { return static_cast<std::size_t>(i); }
} // namespace

void sc_fact_watch(game_main& gm) {
    auto& w = gm.Watch;
    // The mode screens call this each frame, so an unchanged serial must leave the counts and the
    // start time alone.
    if (w.serial == gm.QuestionSerial) return;
    // Replacing the whole struct also empties `first` and clears every row flag left from the
    // question before.
    w = game_main::FactWatch{gm.QuestionSerial, gm.Number_1, gm.Number_2, now(), std::nullopt, {}};
    fact_asked(global.Facts, w.a, w.b);
}

std::optional<FactOutcome> sc_fact_answer(game_main& gm, bool right) {
    auto& w = gm.Watch;
    if (w.serial != gm.QuestionSerial) return std::nullopt;
    if (!w.first) {
        w.first = fact_outcome(right, now() - w.since);
        fact_answered(global.Facts, w.a, w.b, *w.first);
    }
    // A second try still returns the stored first outcome: wrong, then right, reports missed both
    // times.
    return w.first;
}

void sc_fact_watch_rows(game_main& gm) {
    auto& w = gm.Watch;
    if (w.serial == gm.QuestionSerial) return;
    // The factors stay 0 here, because each row's pair is read from Multiplies and ConnectingN1
    // instead.
    w = game_main::FactWatch{gm.QuestionSerial, 0, 0, now(), std::nullopt, {}};
    for (const int n : gm.ConnectingN1) fact_asked(global.Facts, gm.Multiplies, n);
}

void sc_fact_pairing(game_main& gm, int row, bool right) {
    auto& w = gm.Watch;
    if (w.serial != gm.QuestionSerial || row < 0 || at(row) >= w.rows.size()) return;
    if (!w.rows[at(row)]) {
        w.rows[at(row)] = true;
        fact_answered(global.Facts, gm.Multiplies, gm.ConnectingN1[at(row)], fact_outcome(right, now() - w.since));
    }
    // Runs for a row already counted too. A wrong pairing leaves the clock running: after right
    // ones at frames 300 and 450, the second is timed at 150.
    if (right) w.since = now();
}
