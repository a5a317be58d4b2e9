/*
 * One countdown in game_main drives the flash; drawing only reads it.
 */
#include "game/core/menu_hint.h"

#include "game/core/game_main.h"

void menu_hint_start(game_main& gm) { gm.StartHint = start_hint_frames; }

bool menu_hint_lit(const game_main& gm, MenuRow row) {
    // StartHint 48 to 41 gives 0, lit; 40 to 33 gives 1, dark.
    if (gm.StartHint <= 0 || (start_hint_frames - gm.StartHint) / start_hint_blink % 2 == 1) return false;
    return row == MenuRow::Style ? gm.Style == 0 : gm.Difficulty == 0 && gm.DifficultyLock == 0;
}

void menu_hint_step(game_main& gm) {
    if (gm.StartHint > 0) --gm.StartHint;
}
