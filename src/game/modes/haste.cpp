// The speed runs: ten questions against one countdown for the whole course.
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "game/core/single_player.h"

void sc_game_mode_haste(game_main& gm) { sc_countdown_course(gm, gm.MutlipliesTime, 3); }
