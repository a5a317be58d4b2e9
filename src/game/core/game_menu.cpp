// The game menu: style, difficulty and mode, Back and Start.
#include "game/core/game_main.h"
#include "game/core/screens.h"

void sc_draw_game_menu(game_main& gm) {
    gm.MenuType = "Menu";
    // The screen's controls come with the mode.
}
