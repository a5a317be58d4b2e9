#pragma once
// Playing the duel through the harness: starting it from the game menu and
// tapping either player's keys and offers where the duel lays them out.
#include <string_view>

#include "harness/app.h"

struct game_main;

namespace harness {

enum class Player { Top, Bottom };

// From a fresh application: the game menu, the style (its label: "Choice" or "Write"), Duel, Start.
game_main& start_duel(App& app, std::string_view style);
// Taps a key of a player's keypad ('0' .. '9', '<', '>'), as that player sees it.
void tap_duel_key(App& app, Player p, char key);
// Types keys on a player's keypad, each after the cool-down, then waits it out.
void type_duel(App& app, Player p, std::string_view keys);
// Taps a player's offer k (0 Hint_1, 1 Hint_2, 2 the right result), then waits out the cool-down.
void pick_duel(App& app, Player p, int k);
// Taps the end button at the centre of the view.
void tap_duel_end(App& app);

} // namespace harness
