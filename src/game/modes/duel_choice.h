#pragma once
// The duel's choice rows: each player's three offered results beside their
// screen edge. A locked player's row is tinted and their right pick does nothing.
struct game_main;

// Draws the bottom player's row and acts on the offer released in this frame.
void sc_draw_choose_bottom(game_main& gm);
// The same for the top player, numbers turned by 180°; an offer keeps its screen x in both halves.
void sc_draw_choose_top(game_main& gm);
