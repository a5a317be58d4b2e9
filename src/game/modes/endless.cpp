// The endless game: questions without end.
#include "game/core/game_main.h"
#include "game/core/screens.h"

void sc_game_mode_endless(game_main& gm) {
    gm.MenuType = "Game";
    // The screen's controls come with the mode.
}
