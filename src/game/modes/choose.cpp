// The multiplier choice screens: 1 to 10 (connecting) and 1 to 20.
#include "game/core/game_main.h"
#include "game/core/screens.h"

void sc_game_mode_choose_low(game_main& gm) {
    gm.MenuType = "Menu";
    // The screen's controls come with the mode.
}

void sc_game_mode_choose(game_main& gm) {
    gm.MenuType = "Menu";
    // The screen's controls come with the mode.
}
