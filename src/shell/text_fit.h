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

// What a text is written with: any letters (accents above capitals, descenders
// below), or only digits and signs, which keep within the capitals' height.
enum class Glyphs { Letters, Digits };

// For the current font: a text centred `drop` below the centre of a w x h box.
double fit_scale(const std::string& text, double w, double h, double wanted, double drop = 0,
                 Glyphs glyphs = Glyphs::Letters);
// One scale for texts that belong together: the smallest of their fits.
double fit_scale(std::initializer_list<std::string> texts, double w, double h, double wanted, double drop = 0,
                 Glyphs glyphs = Glyphs::Letters);
