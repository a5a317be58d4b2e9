// Key layout as the half's own player sees it: four rows of three, row 0
// nearest their edge.
#include "game/modes/duel_keypads.h"

#include <array>
#include <string>

#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "game/modes/duel_answers.h"
#include "game/modes/duel_half.h"
#include "runtime/draw.h"
#include "shell/text_fit.h"

namespace {

constexpr double column_pitch = 900; // layout units between column centres
constexpr double row_first = 150;    // centre of row 0 in from the edge
constexpr double row_pitch = 220;    // between row centres

// Rows from the edge inwards, each from the player's left to right.
constexpr std::array<std::array<char, 3>, 4> rows{{{'<', '0', '>'}, {'7', '8', '9'}, {'4', '5', '6'}, {'1', '2', '3'}}};

struct Keys {
    void (*add)(game_main&, int);
    void (*remove)(game_main&);
    void (*enter)(game_main&);
    std::string game_main::*typed;
};

void keypad(game_main& gm, DuelHalf half, const Keys& on) {
    char tapped = 0;
    rt::draw_set_font(fo_bigger);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    // One size for every key, shrunk where the keys are short (the tablet).
    // "<" and ">", as tall as a digit, keep within a digit's room.
    const double scale = fit_scale({"0", "2", "4", "8"}, gm.RWD / global.SCME, gm.RHD / global.SCMR, 2 / global.SCME,
                                   0, Glyphs::Digits);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double y = duel_y(half, (row_first + row_pitch * static_cast<double>(r)) / global.SCMR);
        for (std::size_t c = 0; c < 3; ++c) {
            const double x = duel_x(half, (static_cast<double>(c) - 1) * column_pitch / global.SCME);
            if (sc_draw_rectangle_border_alpha_dial(gm, x, y, gm.ColorW, gm.BorderMain, global.AlphaMain))
                tapped = rows[r][c];
            rt::draw_set_color(gm.ColorB);
            const char key = rows[r][c];
            const double s = key == '<' || key == '>' ? scale * arrow_to_digit : scale;
            rt::draw_text_transformed(x, y, std::string(1, key), s, s, duel_turn(half));
        }
    }
    if (tapped == 0) return;
    if (tapped == '<') on.remove(gm);
    else if (tapped == '>') on.enter(gm);
    // A second leading zero is never typed: the key does nothing, silently.
    else if (tapped == '0' && gm.*on.typed == "0") return;
    else on.add(gm, tapped - '0');
}

} // namespace

void sc_draw_dial_bottom(game_main& gm) {
    keypad(gm, DuelHalf::Bottom,
           {sc_number_add_bot, sc_number_remove_bot, sc_number_enter_bot, &game_main::NumberResultBot});
}

void sc_draw_dial_top(game_main& gm) {
    keypad(gm, DuelHalf::Top,
           {sc_number_add_top, sc_number_remove_top, sc_number_enter_top, &game_main::NumberResultTop});
}
