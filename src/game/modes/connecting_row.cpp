// A row of connecting: a question box on the left, a product box on the right.
#include "game/modes/connecting_row.h"

#include <string>

#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "game/modes/connecting_pairs.h"
#include "runtime/draw.h"
#include "shell/global.h"

namespace {
// In layout units; dividing by SCME gives scene units, so the two centres lie 1600 / SCME apart.
constexpr double column = 800; // box centres beside the view's centre
constexpr rt::FontId row_font = fo_big;

void label(double x, double y, const std::string& s, double scale) { rt::draw_text_transformed(x, y, s, scale, scale, 0); }
} // namespace

void sc_connecting_game(game_main& gm, double xx, double y, int i, double scale) {
    const auto k = static_cast<std::size_t>(i);
    const double dx = column / global.SCME;
    // Connected only tells whether the question is still open; its factor is read from
    // ConnectingN1, which pairing leaves unchanged.
    if (gm.Connected[k].has_value()) {
        // With no selection Connect is empty and equals no row, so the box gets Color2S.
        const rt::Color fill = gm.Connect == i ? gm.Color2 : gm.Color2S;
        const bool tapped = sc_draw_rectangle_border_alpha_quiz(gm, xx - dx, y, fill, gm.BorderMain, global.AlphaMain);
        rt::draw_set_font(row_font);
        rt::draw_set_color(gm.ColorW);
        rt::draw_set_halign(rt::HAlign::Center);
        rt::draw_set_valign(rt::VAlign::Middle);
        label(xx - dx, y, std::to_string(gm.ConnectingN1[k]) + gm.TXT_multiplier + std::to_string(gm.Multiplies) + " = ",
              scale);
        // The fill was chosen before this, so a new selection shows its Color2 from the next
        // frame.
        if (tapped) sc_connecting_select(gm, i);
    }
    if (gm.ConnectingN2[k].has_value()) {
        const bool tapped = sc_draw_rectangle_border_alpha_quiz(gm, xx + dx, y, gm.Color2S, gm.BorderMain, global.AlphaMain);
        rt::draw_set_font(row_font);
        rt::draw_set_color(gm.ColorW);
        rt::draw_set_halign(rt::HAlign::Center);
        rt::draw_set_valign(rt::VAlign::Middle);
        label(xx + dx, y, std::to_string(*gm.ConnectingN2[k] * gm.Multiplies), scale);
        // Comes after the label, because a right pair empties ConnectingN2[k], which the label
        // dereferences.
        if (tapped) sc_connecting(gm, i);
    }
}
