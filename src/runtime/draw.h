#pragma once
// Drawing calls of the game. They keep a draw state (colour, opacity, font,
// alignment) and append commands to the current frame's draw list, in the
// pass being drawn (scene draw or GUI draw).
#include <string>
#include <string_view>

#include "runtime/draw_list.h"

namespace rt {

// Current draw colour.
void draw_set_color(Color c);
Color draw_get_color();
// Current draw opacity, 0..1.
void draw_set_alpha(double a);
double draw_get_alpha();
// Current font for texts and text measurement.
void draw_set_font(FontId f);
FontId draw_get_font();
// Text alignment around the drawing point.
void draw_set_halign(HAlign h);
void draw_set_valign(VAlign v);

// Fills a rectangle in the draw colour and opacity.
void draw_rectangle(double x1, double y1, double x2, double y2);
// Fills a rectangle with four corner colours (top-left, top-right,
// bottom-right, bottom-left) at the draw opacity.
void draw_rectangle_colour(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                           Color c4);
// A line of the given width in the draw colour and opacity.
void draw_line_width(double x1, double y1, double x2, double y2, double width);
// One sprite frame with scale, rotation (degrees), tint and opacity.
void draw_sprite_ext(SpriteId s, int frame, double x, double y, double xscale, double yscale,
                     double rotation, Color tint, double alpha);
// A text in the draw font, colour, opacity and alignment.
void draw_text(double x, double y, std::string_view text);
// A scaled and rotated text (rotation 0, 90 or 180).
void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale,
                           double rotation);

// Width and height of a text in the draw font at scale 1.
double string_width(std::string_view text);
double string_height(std::string_view text);
// Upper-cases a UTF-8 text: Latin letters with diacritics and Cyrillic included.
std::string string_upper(std::string_view text);

// Size of a sprite frame at scale 1, and its reference point.
double sprite_get_width(SpriteId s);
double sprite_get_height(SpriteId s);
int sprite_get_number(SpriteId s);

} // namespace rt
