// The speed runs: ten questions against one countdown for the course.
#include "game/core/game_main.h"
#include "game/core/screens.h"

void sc_game_mode_haste(game_main& gm) {
    gm.MenuType = "Game";
    // The screen's controls come with the mode.
}
