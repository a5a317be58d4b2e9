// Layout and taps of the multiplier choice, in layout units from the centre and the top.
#include "game/modes/multiplier_choice.h"

#include <algorithm>
#include <string>

#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "game/core/questions.h"
#include "game/core/screens.h"
#include "localization/language.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "shell/global.h"
#include "shell/kestro.h"
#include "shell/text_fit.h"

namespace {

// Draws the choice screen anew each frame and acts on taps as each box is drawn. The picked number
// lives in gm.Multiplies, which also decides the highlighted box, so the screen keeps no state of
// its own. Back and Start leave by changing gm.GMenu, yet the rest of the frame is still drawn.
// Positions are layout units turned into scene units by at_x and at_y, and text scales are worked
// out before the labels that use them.
constexpr double title_y = 250;
constexpr double first_row_y = 680, row_pitch = 530;
constexpr double first_column_x = -900, column_pitch = 600;
constexpr double buttons_y = 3330, buttons_x = 600;

// Offsets count from the centre and may be negative: with Camera_w 1080 and SCME 2, -900 gives 540
// - 450 = 90.
double at_x(double layout_x) { return global.Camera_w / 2 + layout_x / global.SCME; }
double at_y(double layout_y) { return layout_y / global.SCMR; }

// Texts here are drawn at the font's own size, shrunk where they would leave
// their boxes (small screens, long translations): the title alone, the
// numbers all to one size, Back and Start together.
void label(const game_main& gm, double x, double y, const std::string& text, rt::FontId font, double scale = 1) {
    rt::draw_set_font(font);
    rt::draw_set_color(gm.ColorW);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_text_transformed(x, y, text, scale, scale, 0);
}

// The font is set first because fit_scale takes none as an argument.
double buttons_scale(const game_main& gm) {
    rt::draw_set_font(fo_big);
    return fit_scale({ltext(txt_back), ltext(txt_start)}, gm.RWM / global.SCME, gm.RHM / global.SCMR, 1.0);
}

double title_scale(const game_main& gm) {
    rt::draw_set_font(fo_big);
    return fit_scale(ltext(txt_choose_multiplier), gm.RWT / global.SCME, gm.RHT / global.SCMR, 1.0);
}

// The smallest fit among 1 to last wins, capped at 1, so one wide number shrinks them all.
double numbers_scale(const game_main& gm, int last) {
    rt::draw_set_font(fo_bigger);
    double s = 1;
    for (int k = 1; k <= last; ++k)
        s = std::min(s, fit_scale(std::to_string(k), gm.RWM / global.SCME, gm.RHM / global.SCMR, 1.0, 0, Glyphs::Digits));
    return s;
}

void click(game_main& gm) { rt::audio_play_sound(gm.S_Click, 1, false); }

// Sets the number and its difficulty range together so they stay in step: 10 still takes the easy
// range, 11 the hard one.
void pick(game_main& gm, int k) {
    click(gm);
    gm.Multiplies = k;
    gm.DifficultyRange = k <= 10 ? gm.DifficultyRangeEasy : gm.DifficultyRangeHard;
}

void back(game_main& gm) {
    click(gm);
    gm.GMenu = screen_game_menu;
    set_menu_delay();
}

// The game mode's value serves directly as the screen to open.
void start(game_main& gm) {
    click(gm);
    gm.GMenu = gm.GameMode;
    generate_numbers(gm);
    set_menu_delay();
}

} // namespace

void sc_multiplier_choice(game_main& gm, int last) {
    gm.MenuType = "Menu";
    sc_draw_rectangle_border_alpha_text(gm, at_x(0), at_y(title_y), gm.Color1, gm.BorderMain, global.AlphaMain);
    label(gm, at_x(0), at_y(title_y), ltext(txt_choose_multiplier), fo_big, title_scale(gm));
    const double numbers = numbers_scale(gm, last);
    for (int k = 1; k <= last; ++k) {
        const double x = at_x(first_column_x + (k - 1) % 4 * column_pitch);
        // Integer division picks the row: k = 6 gives column 1, row 1, so layout x -300 and y
        // 1210.
        const double y = at_y(first_row_y + (k - 1) / 4 * row_pitch);
        const bool selected = gm.Multiplies == k;
        const bool tapped = sc_draw_rectangle_border_alpha_multiplies(gm, x, y, selected ? gm.Color2S : gm.Color2, gm.BorderMain, global.AlphaMain);
        // Tapping the selected number does nothing, not even a click. A new pick's box was already
        // drawn unselected, so its highlight appears in the next frame.
        if (tapped && !selected) pick(gm, k);
        label(gm, x, y, std::to_string(k), fo_bigger, numbers);
    }
    const double s = buttons_scale(gm);
    if (sc_draw_rectangle_border_alpha_multiplies(gm, at_x(-buttons_x), at_y(buttons_y), gm.Color2, gm.BorderMain, global.AlphaMain)) back(gm);
    label(gm, at_x(-buttons_x), at_y(buttons_y), ltext(txt_back), fo_big, s);
    if (sc_draw_rectangle_border_alpha_multiplies(gm, at_x(+buttons_x), at_y(buttons_y), gm.Color2, gm.BorderMain, global.AlphaMain)) start(gm);
    label(gm, at_x(+buttons_x), at_y(buttons_y), ltext(txt_start), fo_big, s);
}
