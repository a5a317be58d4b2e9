#pragma once
// The table boxes of the teaching screen: one line "m x k = m·k" of the
// current multiplier, in the large form (multipliers 1 to 10, ten lines) or
// the small form (11 to 20, twenty lines). Table boxes never react to taps.
struct game_main;

// Last factor of the table of a multiplier: 10 up to 10, 20 above.
int sc_tutorial_last_factor(int multiplier);
// The large table box of factor k centred at (x, y), in scene units.
void sc_tutorial_main(game_main& gm, double x, double y, int k);
// The small table box of factor k centred at (x, y), in scene units.
void sc_tutorial_smaller(game_main& gm, double x, double y, int k);
// The whole table of `TutorialMultiplier` in two columns.
void sc_tutorial_table(game_main& gm);
