// The teaching screen: the table of one multiplier, the picker 1 to 20 below
// it and the back box to the main menu. Nothing is asked or scored here.
#include <string>

#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "game/core/single_player.h"
#include "game/modes/tutorial_table.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "shell/global.h"
#include "shell/kestro.h"

namespace {

// Layout units from the view's horizontal centre and its top.
constexpr double picker_columns[] = {-1100, -550, 0, 550, 1100};
constexpr double picker_rows[] = {2280, 2620, 2960, 3300};
constexpr double back_y = 3640;

double at_x(double layout_x) { return global.Camera_w / 2 + layout_x / global.SCME; }
double at_y(double layout_y) { return layout_y / global.SCMR; }

// The current multiplier is the darker box and does not react.
void picker(game_main& gm) {
    const double scale = 1 / global.SCME;
    int n = 1;
    for (const double row : picker_rows) {
        for (const double column : picker_columns) {
            const bool current = n == gm.TutorialMultiplier;
            const double x = at_x(column), y = at_y(row);
            const bool tapped = sc_draw_rectangle_border_alpha_tutorial_dial(
                gm, x, y, current ? gm.Color2 : gm.Color2S, gm.BorderMain, global.AlphaMain);
            if (tapped && !current) {
                rt::audio_play_sound(gm.S_Click, 1, false);
                gm.TutorialMultiplier = n; // the table follows from the next frame
            }
            rt::draw_set_font(fo_biggest);
            rt::draw_set_color(gm.ColorW);
            rt::draw_set_halign(rt::HAlign::Center);
            rt::draw_set_valign(rt::VAlign::Middle);
            rt::draw_text_transformed(x, y, std::to_string(n), scale, scale, 0);
            ++n;
        }
    }
}

// The scene stays: the shell draws its main menu over it.
void leave(game_main& gm) {
    rt::audio_play_sound(gm.S_Back, 1, false);
    global.Menu = 1;
    kestro().alarm[alarm_view] = 5; // view refresh
}

} // namespace

void sc_game_mode_tutorial(game_main& gm) {
    gm.MenuType = "Menu";
    sc_tutorial_table(gm);
    picker(gm);
    if (sc_end_button(gm, at_x(0), at_y(back_y))) leave(gm);
}
