#pragma once
// Shrinking texts to fit their boxes: the largest text scale, up to the one
// asked for, at which a text drawn centred on a box keeps its letters clear of
// the box's edges (8 % of its height at the top and bottom, 3 % of its width
// at the sides), in whatever units the box is given.
#include <initializer_list>
#include <string>

// "<" and ">" drawn this much larger than a digit stand as tall as one (Andika).
inline constexpr double arrow_to_digit = 1.5;

// The scale at which the current font's capitals are 2 mm tall on a phone (33
// of its 1080 px across), for a text on a layer `across` units wide.
double readable_scale(double across);
// Whether the game fills a phone's browser page: under 600 CSS pixels across.
bool on_phone_page();
// As readable_scale, and on a phone's page at least 2 mm on the glass however
// small the phone: capitals of 2 mm at 163 pixels per inch per CSS pixel (the
// densest small phones'), on a layer `across` units wide.
double phone_readable_scale(double across);

// The text in the current font with each of its lines broken between words
// into the fewest lines no wider than `width` at scale 1 (a word wider than
// that stands alone), balanced so the widest line is as narrow as it can be.
std::string wrap_words(const std::string& text, double width);

// What a text is written with: any letters (accents above capitals, descenders
// below), or only digits and signs, which keep within the capitals' height.
enum class Glyphs { Letters, Digits };

// For the current font: a text centred `drop` below the centre of a w x h box.
double fit_scale(const std::string& text, double w, double h, double wanted, double drop = 0,
                 Glyphs glyphs = Glyphs::Letters);
// The least box height, `h` or more, at which the text stands at `scale` in a
// box `w` wide, or at the most its width allows (units as fit_scale's).
double fit_height(const std::string& text, double w, double h, double scale, double drop = 0);
// One scale for texts that belong together: the smallest of their fits.
double fit_scale(std::initializer_list<std::string> texts, double w, double h, double wanted, double drop = 0,
                 Glyphs glyphs = Glyphs::Letters);
