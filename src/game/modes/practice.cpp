// Practice: the chosen multiplier times every factor once.
#include "game/core/game_main.h"
#include "game/core/screens.h"

void sc_game_mode_practice(game_main& gm) {
    gm.MenuType = "Game";
    // The screen's controls come with the mode.
}
