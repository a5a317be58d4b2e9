// The full multiplier choice, 1 to 20 (speed run and practice).
#include "game/core/screens.h"
#include "game/modes/multiplier_choice.h"

void sc_game_mode_choose(game_main& gm) { sc_multiplier_choice(gm, 20); }
