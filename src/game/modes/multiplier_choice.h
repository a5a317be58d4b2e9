#pragma once
// The multiplier choice screen shared by the full (1 to 20) and the short (1 to 10) choice.
struct game_main;

// Title, the number boxes 1 .. last four to a row, Back and Start.
void sc_multiplier_choice(game_main& gm, int last);
