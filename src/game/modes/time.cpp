// The time run: ten questions against a countdown that every right answer restarts.
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "game/core/single_player.h"

void sc_game_mode_time(game_main& gm) { sc_countdown_course(gm, gm.GTime, 2); }
