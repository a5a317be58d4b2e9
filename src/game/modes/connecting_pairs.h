#pragma once
// The rules of connecting: selecting a question, pairing it with a product,
// and the end of the puzzle. Taps here start no input cool-down.
struct game_main;

// Selects the open question of left row i, replacing any earlier selection.
void sc_connecting_select(game_main& gm, int i);
// A tap on the open product of right row j: a right pair removes both, any pair clears the selection.
void sc_connecting(game_main& gm, int j);
// True once every product has been paired.
bool sc_connecting_finished(const game_main& gm);
