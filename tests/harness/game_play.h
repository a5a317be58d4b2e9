#pragma once
// Playing the single-player game through the harness: entering the game
// scene, and tapping its boxes where the game screens lay them out.
#include <optional>
#include <string_view>

#include "harness/app.h"

struct game_main;

namespace harness {

// Enters the game scene as "New Game" does (past the intro) and waits out the cool-down.
game_main& enter_game(App& app);
// The game controller of the current scene.
game_main& controller(App& app);
// Taps a point given in layout units from the view's horizontal centre and its top.
void tap_layout(App& app, double from_centre, double from_top);
// Taps a key of the single-player keypad: '0' .. '9', '<' or '>'.
void tap_key(App& app, char key);
// Taps the offer in slot 0 (left), 1 or 2 (right) of the Choice row.
void tap_slot(App& app, int slot);
// Taps the wrong offer k (0 Hint_1, 1 Hint_2) or, with k 2, the right one.
void tap_offer(App& app, int k);
// Taps the end button of a single-player mode.
void tap_end_button(App& app);
// Types keys one after another, each after the cool-down, then waits it out.
void type(App& app, std::string_view keys);
// Taps a label, waits out the cool-down and draws a frame; false if the label was not drawn.
bool press(App& app, std::string_view label);
// The same for the label of a text id in the current language.
bool press(App& app, int text);
// How often a sound has been played so far.
int plays_of(const App& app, rt::SoundId sound);
// Fill colour of the top-most opaque scene rectangle under a point given in
// layout units from the centre and the top, in the last frame.
std::optional<rt::Color> fill_at(const App& app, double from_centre, double from_top);

} // namespace harness
