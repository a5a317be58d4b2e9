// The short multiplier choice, 1 to 10 (connecting).
#include "game/core/screens.h"
#include "game/modes/multiplier_choice.h"

void sc_game_mode_choose_low(game_main& gm) { sc_multiplier_choice(gm, 10); }
