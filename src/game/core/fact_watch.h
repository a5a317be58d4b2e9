#pragma once
// The single-player modes tell the run's fact record what they ask and how
// it was answered. A question counts as asked from the frame it is first
// drawn; only its first answer counts, measured from then.
#include <optional>

#include "game/core/fact_record.h"

struct game_main;

// Called by a single-player screen each frame before its answers act: a
// question put up since (QuestionSerial changed) is counted as asked.
void sc_fact_watch(game_main& gm);
// The first answer to the watched question; a later one changes nothing.
// Returns how the first answer went, nothing when no question is watched.
std::optional<FactOutcome> sc_fact_answer(game_main& gm, bool right);
// Connecting: a new puzzle counts its ten questions as asked.
void sc_fact_watch_rows(game_main& gm);
// Connecting: a pairing of left row `row`, the first one for that row counts,
// timed from the puzzle's start or the last right pairing.
void sc_fact_pairing(game_main& gm, int row, bool right);
