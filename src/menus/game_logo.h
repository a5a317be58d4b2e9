#pragma once
// The game's logo, drawn at the top of every framework page.

// Draws the logo picture and the title in the area above the first button (y < 800).
void sc_draw_game_logo();
