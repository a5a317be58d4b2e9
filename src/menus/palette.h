#pragma once
// The colour palette: the theme colours, the player's choice of them, the menu
// colours on the shell and the game palette of whoever derives it.
#include "shell/palette_fields.h"

// Colour set-up at start-up: load the choice, define the themes, derive.
void Kestro_10_colors();
// Reads the six chosen-colour flags and the count from the settings file.
void sc_color_load_ini();
// Writes the six flags and the count to the settings file.
void sc_color_save_ini();
// Rebuilds the packed list of chosen colours and their count from the flags.
void sc_color_choose();
// Draws a main colour from the chosen ones and derives the palette on `caller`
// (and the menu colours on the shell).
void sc_color_new(PaletteFields& caller);
// Derives the menu colours from global.ColorMain, on the shell.
void sc_color_main();
// 255 x percent / 100: an HSV component on the 0-255 scale.
double color_set_hsv(double percent);
// The same component, under the name the palette derivation uses.
double sc_color_set_value(double percent);
