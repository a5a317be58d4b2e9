// The time run: ten questions against a per-question countdown.
#include "game/core/game_main.h"
#include "game/core/screens.h"

void sc_game_mode_time(game_main& gm) {
    gm.MenuType = "Game";
    // The screen's controls come with the mode.
}
