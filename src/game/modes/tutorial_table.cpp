// Layout of the two table forms, in layout units from the view's horizontal
// centre and its top.
#include "game/modes/tutorial_table.h"

#include <algorithm>
#include <string>

#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "runtime/draw.h"
#include "shell/global.h"
#include "shell/text_fit.h"

namespace {

struct TableForm {
    int lines;          // factors shown, 1 .. lines
    double first_row;   // centre of the top row
    double row_pitch;   // from one row centre to the next
    double text_scale;  // times the base text scale
};
constexpr TableForm large_form{10, 240, 340, 1.5};
constexpr TableForm small_form{20, 165, 190, 0.75};
constexpr double column_x = 700; // left and right column centres, from the centre

const TableForm& form_of(int multiplier) { return multiplier <= 10 ? large_form : small_form; }

std::string line(const game_main& gm, int k) {
    const int m = gm.TutorialMultiplier;
    return std::to_string(m) + gm.TXT_multiplier + std::to_string(gm.TutorialN1[static_cast<std::size_t>(k)]) +
           " = " + std::to_string(m * gm.TutorialN1[static_cast<std::size_t>(k)]);
}

// One text scale for every table of a form, so the lines keep their size
// from multiplier to multiplier: the form's own scale, grown to be read (2 mm
// capitals on a phone) and shrunk where its longest line (last multiplier,
// last factor) would leave the box.
double text_scale(const game_main& gm, double box_w, double box_h) {
    const TableForm& f = form_of(gm.TutorialMultiplier);
    const int m = f.lines; // the last multiplier of a form is its last factor too
    const std::string longest = std::to_string(m) + gm.TXT_multiplier + std::to_string(m) + " = " + std::to_string(m * m);
    rt::draw_set_font(fo_biggest);
    const double wanted = std::max(f.text_scale / global.SCME, readable_scale(global.Camera_w));
    return fit_scale(longest, box_w / global.SCME, box_h / global.SCMR, wanted, 0, Glyphs::Digits);
}

void label(const game_main& gm, double x, double y, int k, double scale) {
    rt::draw_set_font(fo_biggest);
    rt::draw_set_color(gm.ColorW);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_text_transformed(x, y, line(gm, k), scale, scale, 0);
}

} // namespace

int sc_tutorial_last_factor(int multiplier) { return form_of(multiplier).lines; }

void sc_tutorial_main(game_main& gm, double x, double y, int k) {
    sc_draw_rectangle_border_alpha_tutorial(gm, x, y, gm.Color2S, gm.BorderMain, global.AlphaMain);
    label(gm, x, y, k, text_scale(gm, gm.RWTU, gm.RHTU));
}

void sc_tutorial_smaller(game_main& gm, double x, double y, int k) {
    sc_draw_rectangle_border_alpha_tutorial_smaller(gm, x, y, gm.Color2S, gm.BorderMain, global.AlphaMain);
    label(gm, x, y, k, text_scale(gm, gm.RWTS, gm.RHTS));
}

void sc_tutorial_table(game_main& gm) {
    const TableForm& f = form_of(gm.TutorialMultiplier);
    const int per_column = f.lines / 2;
    for (int k = 1; k <= f.lines; ++k) {
        const int column = (k - 1) / per_column, row = (k - 1) % per_column;
        const double x = global.Camera_w / 2 + (column == 0 ? -column_x : column_x) / global.SCME;
        const double y = (f.first_row + row * f.row_pitch) / global.SCMR;
        if (&f == &large_form) sc_tutorial_main(gm, x, y, k);
        else sc_tutorial_smaller(gm, x, y, k);
    }
}
