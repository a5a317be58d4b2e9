// The quiz results: each answer marked right or wrong.
#include "game/core/game_main.h"
#include "game/core/screens.h"

void sc_game_mode_quiz_result(game_main& gm) {
    gm.MenuType = "Menu";
    // The screen's controls come with the mode.
}
