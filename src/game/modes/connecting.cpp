// Connecting: pair ten questions of one multiplier with their products.
#include <algorithm>
#include <string>

#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/fact_watch.h"
#include "game/core/game_main.h"
#include "game/core/single_player.h"
#include "game/core/screens.h"
#include "game/modes/connecting_row.h"
#include "localization/language.h"
#include "runtime/draw.h"
#include "shell/global.h"

namespace {

constexpr double first_row = 270; // centre of row 0 below the top
constexpr double row_pitch = 370;
constexpr double text_scale = 2.5; // times the base text scale
constexpr double box_fill = 0.9;   // widest share of a box a question may take

// 2.5 times the base text scale, unless the widest question would leave its box.
double row_scale(const game_main& gm) {
    rt::draw_set_font(fo_big);
    const double widest = rt::string_width("10" + gm.TXT_multiplier + std::to_string(gm.Multiplies) + " = ");
    return std::min(text_scale / global.SCME, box_fill * gm.RWQ / global.SCME / widest);
}

void finished_overlay(game_main& gm) {
    const double x = global.Camera_w / 2, y = global.Camera_h / 2, base = 1 / global.SCME;
    sc_draw_rectangle_border_alpha_victory(gm, x, y, gm.ColorW, gm.BorderMain, 1);
    rt::draw_set_font(fo_biggest);
    rt::draw_set_color(rt::c_black);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_text_transformed(x, y, ltext(txt_finished), base, base, 0);
}

} // namespace

void sc_game_mode_connecting(game_main& gm) {
    gm.MenuType = "Game";
    sc_fact_watch_rows(gm);
    // The end button between the columns; the puzzle is dropped, the cool-down keeps the rows still.
    if (sc_end_button(gm, global.Camera_w / 2, global.Camera_h / 2)) sc_pause(gm);
    const double xx = global.Camera_w / 2, scale = row_scale(gm);
    for (int i = 0; i < static_cast<int>(gm.ConnectingN1.size()); ++i)
        sc_connecting_game(gm, xx, (first_row + row_pitch * i) / global.SCMR, i, scale);
    if (gm.Win == 1) finished_overlay(gm);
}
