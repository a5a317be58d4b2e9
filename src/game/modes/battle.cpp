// The duel: two players, one question each round.
#include "game/core/game_main.h"
#include "game/core/screens.h"

void sc_game_mode_battle(game_main& gm) {
    gm.MenuType = "Game";
    // The screen's controls come with the mode.
}
