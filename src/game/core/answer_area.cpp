// Layout of the offers row and the keypad, measured up from the view's bottom edge.
#include "game/core/answer_area.h"

#include <array>
#include <string>

#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "runtime/draw.h"
#include "shell/global.h"
#include "shell/text_fit.h"

namespace {

constexpr double column_gap = 150; // between keypad columns
constexpr double row_gap = 80;     // between keypad rows, and below the lowest
constexpr double offers_raise = 600; // offers row centre above the keypad's lowest row gap
constexpr double label_drop = 20;  // key labels sit a little below the centre

// Centre x of column 0, 1 or 2.
double column_x(const game_main& gm, int column) {
    return global.Camera_w / 2 + (column - 1) * (gm.RWDL + column_gap) / global.SCME;
}

void draw_number(double x, double y, const std::string& text, double scale) {
    rt::draw_text_transformed(x, y, text, scale, scale, 0);
}

void offers_row(game_main& gm, const AnswerRoutines& on) {
    const double y = global.Camera_h - (gm.RHDL / 2 + row_gap + offers_raise) / global.SCMR;
    // Offer k: 0 Hint_1, 1 Hint_2, 2 the right result Hint_R.
    const std::array<int, 3> values{gm.Hint_1, gm.Hint_2, gm.Hint_R};
    auto shown = [&](int k) { return k == 2 || !on.hide_picked || gm.BattlelockSpec[static_cast<std::size_t>(k)] == 0; };
    int tapped = -1;
    for (int k = 0; k < 3; ++k) {
        if (!shown(k)) continue;
        const double x = column_x(gm, gm.HintPosition[static_cast<std::size_t>(k)]);
        if (sc_draw_rectangle_border_alpha_choose(gm, x, y, gm.ColorW, gm.BorderMain, global.AlphaMain)) tapped = k;
    }
    rt::draw_set_font(fo_biggest);
    rt::draw_set_color(gm.ColorB);
    for (int k = 0; k < 3; ++k)
        if (shown(k))
            draw_number(column_x(gm, gm.HintPosition[static_cast<std::size_t>(k)]), y,
                        std::to_string(values[static_cast<std::size_t>(k)]), 2 / global.SCME);
    // Acted on after drawing, so this frame shows the question that was answered.
    if (tapped == 2) on.right_offer(gm);
    else if (tapped >= 0) on.wrong_offer(gm, tapped);
}

void keypad(game_main& gm, const AnswerRoutines& on) {
    static constexpr std::array<char, 12> keys{'1', '2', '3', '4', '5', '6', '7', '8', '9', '<', '0', '>'};
    for (int i = 0; i < 12; ++i) {
        const int row_from_bottom = 3 - i / 3;
        const double x = column_x(gm, i % 3);
        const double y = global.Camera_h - (gm.RHDL / 2 + row_gap + row_from_bottom * (gm.RHDL + row_gap)) / global.SCMR;
        const char key = keys[static_cast<std::size_t>(i)];
        const bool tapped = sc_draw_rectangle_border_alpha_dial_large(gm, x, y, gm.ColorW, gm.BorderMain, global.AlphaMain);
        rt::draw_set_font(fo_biggest);
        rt::draw_set_color(gm.ColorB);
        const double grow = key == '<' || key == '>' ? arrow_to_digit : 1;
        draw_number(x, y + label_drop / global.SCME, std::string(1, key), grow / global.SCME);
        if (!tapped) continue;
        if (key == '<') on.remove(gm);
        else if (key == '>') on.enter(gm);
        else on.digit(gm, key - '0');
    }
}

} // namespace

void sc_answer_area(game_main& gm, const AnswerRoutines& on) {
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    if (gm.Style == 1) offers_row(gm, on);
    else if (gm.Style == 2) keypad(gm, on);
}
