// The quiz: ten questions answered without feedback.
#include "game/core/game_main.h"
#include "game/core/screens.h"

void sc_game_mode_quiz(game_main& gm) {
    gm.MenuType = "Game";
    // The screen's controls come with the mode.
}
