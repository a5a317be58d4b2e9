// The duel: two players on one device, the top half turned towards the player
// opposite; the same question for both, the first right answer takes the point.
#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "game/core/single_player.h"
#include "game/core/screens.h"
#include "game/modes/duel_choice.h"
#include "game/modes/duel_keypads.h"
#include "game/modes/duel_readouts.h"
#include "runtime/draw.h"
#include "shell/global.h"

namespace {
}

void sc_game_mode_battle(game_main& gm) {
    gm.MenuType = "Game";
    // Under the result overlay no panel is drawn, so none can be tapped.
    if (gm.Win == 0) {
        if (gm.Style == 1) {
            sc_draw_choose_top(gm);
            sc_draw_choose_bottom(gm);
        } else if (gm.Style == 2) {
            sc_draw_dial_top(gm);
            sc_draw_dial_bottom(gm);
        }
    }
    sc_game_mode_battle_top(gm);
    sc_game_mode_battle_bot(gm);

    if (sc_end_button(gm, global.Camera_w / 2, global.Camera_h / 2)) sc_pause(gm);
}
