#pragma once
// The game boxes: a filled rectangle of one of seventeen sizes centred on
// (x, y), with a darker band along its bottom edge. Each routine draws its box
// and returns true when the pointer was released inside it in this frame while
// the input cool-down is idle. Sizes come from the controller's box-size table.
#include "runtime/color.h"

struct game_main;

// Section titles of the game menu.
bool sc_draw_rectangle_border_alpha_wide(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Style and difficulty boxes of the game menu.
bool sc_draw_rectangle_border_alpha_big(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Mode boxes of the game menu.
bool sc_draw_rectangle_border_alpha_small(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Description box of the game menu; title of the multiplier choice.
bool sc_draw_rectangle_border_alpha_text(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Back and Start of the game menu.
bool sc_draw_rectangle_border_alpha_largest(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// The game menu's boxes `h` layout units tall (on a phone): titles, style and
// difficulty, modes, the description, Back and Start.
bool sc_draw_rectangle_border_alpha_wide_h(game_main& gm, double x, double y, double h, rt::Color colour, double band, double alpha);
bool sc_draw_rectangle_border_alpha_big_h(game_main& gm, double x, double y, double h, rt::Color colour, double band, double alpha);
bool sc_draw_rectangle_border_alpha_small_h(game_main& gm, double x, double y, double h, rt::Color colour, double band, double alpha);
bool sc_draw_rectangle_border_alpha_text_h(game_main& gm, double x, double y, double h, rt::Color colour, double band, double alpha);
bool sc_draw_rectangle_border_alpha_largest_h(game_main& gm, double x, double y, double h, rt::Color colour, double band, double alpha);
// Keys of the duel keypads.
bool sc_draw_rectangle_border_alpha_dial(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Offered results.
bool sc_draw_rectangle_border_alpha_choose(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Question boxes of the duel.
bool sc_draw_rectangle_border_alpha_result(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// End buttons; never tapped while a result overlay is up. Sized: `size` times as large.
bool sc_draw_rectangle_border_alpha_end(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
bool sc_draw_rectangle_border_alpha_end_sized(game_main& gm, double x, double y, double size, rt::Color colour, double band, double alpha);
// Keys of the single-player keypad.
bool sc_draw_rectangle_border_alpha_dial_large(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Question box of the single-player modes.
bool sc_draw_rectangle_border_alpha_result_large(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Numbers, Back and Start of the multiplier choice.
bool sc_draw_rectangle_border_alpha_multiplies(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Quiz result rows and connecting boxes.
bool sc_draw_rectangle_border_alpha_quiz(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// The same box that only shows: the quiz results' rows, which keys pass over.
bool sc_draw_rectangle_border_alpha_quiz_row(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Result overlays.
bool sc_draw_rectangle_border_alpha_victory(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Table lines of the teaching screen.
bool sc_draw_rectangle_border_alpha_tutorial(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Smaller table lines of the teaching screen.
bool sc_draw_rectangle_border_alpha_tutorial_smaller(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
// Multiplier buttons of the teaching screen.
bool sc_draw_rectangle_border_alpha_tutorial_dial(game_main& gm, double x, double y, rt::Color colour, double band, double alpha);
