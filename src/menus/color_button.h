#pragma once
// The colour button of the colour choice page.
#include <string_view>

#include "runtime/assets.h"
#include "runtime/color.h"

// Draws a button filled with `colour`, centred at (x, y), and returns true in the
// frame it accepts a release. mode 0 only shows, 1 is an unmarked colour (darkens
// under the pointer), 2 a marked one (always slightly darkened).
bool sc_mouse_and_rectangle_text_gui_color(double x, double y, double width, double height, rt::FontId font,
                                           std::string_view label, int mode, rt::Color colour);
