#pragma once
// The duel's answer routines, one set per player. Every routine starts the
// input cool-down first, so one release acts on one key or offer of either
// half. The first right answer of a question takes its point; the right
// answer to the last question ends the course.
struct game_main;

// Appends digit d (0 .. 9) to the player's typed answer; a fourth digit is ignored silently.
void sc_number_add_bot(game_main& gm, int d);
void sc_number_add_top(game_main& gm, int d);
// Removes the last digit of the player's typed answer ("?" when none is left).
void sc_number_remove_bot(game_main& gm);
void sc_number_remove_top(game_main& gm);
// Confirms the typed answer: right scores, wrong only sounds.
void sc_number_enter_bot(game_main& gm);
void sc_number_enter_top(game_main& gm);
// The player picked the wrong offer `index` (0 Hint_1, 1 Hint_2): locks them out, frees the opponent.
void sc_number_remove_choose_bot(game_main& gm, int index);
void sc_number_remove_choose_top(game_main& gm, int index);
// The player picked the right offer; a locked player cannot score.
void sc_number_enter_choose_bot(game_main& gm);
void sc_number_enter_choose_top(game_main& gm);
