// The teaching screen: the table of one multiplier.
#include "game/core/game_main.h"
#include "game/core/screens.h"

void sc_game_mode_tutorial(game_main& gm) {
    gm.MenuType = "Menu";
    // The screen's controls come with the mode.
}
