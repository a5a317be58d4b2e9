#pragma once
// Reaching and using the teaching screen the way a player does: "Teaching" on
// the main menu, the picker boxes and the back box.
#include "harness/app.h"

struct game_main;

namespace harness {

// From a fresh application: the main menu, then "Teaching", cool-down over;
// returns the teaching scene's controller.
game_main& enter_teaching(App& app);
// Taps picker box n (1 .. 20), then waits out the cool-down and draws a frame.
void tap_picker(App& app, int n);
// Taps the back box, then draws a frame.
void tap_back_box(App& app);

} // namespace harness
