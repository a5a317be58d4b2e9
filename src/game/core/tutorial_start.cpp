/*
 * Writes GMenu once on creation, so a game_main created later is unaffected.
 */
#include "game/core/tutorial_start.h"

#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "runtime/runtime.h"

void tutorial_start::on_create() {
    rt::with_all<game_main>([](game_main& gm) { gm.GMenu = screen_teaching; });
}
