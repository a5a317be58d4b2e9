// The duel: two players on one device, the top half turned towards the player
// opposite; the same question for both, the first right answer takes the point.
#include <algorithm>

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
constexpr double end_gap = 20; // layout units between the end button and each question box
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

    // The end button between the two question boxes, smaller where a short screen brings them close.
    const double room = global.Camera_h - 2 * duel_question_reach(gm) - 2 * end_gap / global.SCMR;
    const double size = std::clamp(room / (gm.RHE / global.SCMR), 0.0, 1.0);
    if (sc_end_button(gm, global.Camera_w / 2, global.Camera_h / 2, size)) sc_pause(gm);
}
