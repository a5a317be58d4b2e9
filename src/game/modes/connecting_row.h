#pragma once
// One row of the connecting screen.
struct game_main;

// Draws left row i's open question and right row i's open product centred about
// (xx, y) and acts on a tap on either; `scale` is the text scale.
void sc_connecting_game(game_main& gm, double xx, double y, int i, double scale);
