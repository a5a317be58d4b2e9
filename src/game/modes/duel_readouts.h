#pragma once
// The read-outs of the duel's two halves: status row (round and points),
// question box with the player's typed answer, and the result overlay.
struct game_main;

// The bottom player's read-outs, upright from the bottom edge.
void sc_game_mode_battle_bot(game_main& gm);
// The top player's read-outs, turned by 180° to read upright from the opposite side.
void sc_game_mode_battle_top(game_main& gm);
// How far in from its half's screen edge a question box reaches, in scene units.
double duel_question_reach(const game_main& gm);
