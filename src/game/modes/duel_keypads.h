#pragma once
// The duel's keypads: twelve keys per half between its question box and its
// screen edge, the top one turned to face the player opposite.
struct game_main;

// Draws the bottom player's keypad and acts on the key released in this frame.
void sc_draw_dial_bottom(game_main& gm);
// The same for the top player, turned by 180° about the view centre.
void sc_draw_dial_top(game_main& gm);
