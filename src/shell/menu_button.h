#pragma once
// The menu button of the framework pages and the plain pointer-in-rectangle
// test. Immediate-mode: a call draws the control and reports a press.
#include <string_view>

#include "runtime/assets.h"

// Draws a button centred at (x, y), width x height GUI units, and returns true in
// the frame it accepts a release; active 0 draws a label box that never reacts.
bool sc_mouse_and_rectangle_text_gui(double x, double y, double width, double height, rt::FontId font,
                                     std::string_view label, int active);
// True while the pointer's GUI position lies inside the rectangle, edges included.
bool mouse_in_rectangle_gui(double left, double top, double right, double bottom);
// True for a label that leads back from its screen (Escape presses such a button).
bool leads_back(std::string_view label);
