#include "game/core/tutorial_start.h"

#include "game/core/game_main.h"
#include "runtime/runtime.h"

void tutorial_start::on_create() {
    rt::with_all<game_main>([](game_main& gm) { gm.GMenu = -4; });
}
