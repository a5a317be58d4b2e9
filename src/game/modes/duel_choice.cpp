// Offer k: 0 is Hint_1, 1 is Hint_2, 2 the right result Hint_R, in slot HintPosition[k].
#include "game/modes/duel_choice.h"

#include <array>
#include <string>

#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "game/modes/duel_answers.h"
#include "game/modes/duel_half.h"
#include "runtime/draw.h"

namespace {

constexpr double slot_pitch = 900; // layout units between slot centres
constexpr double row_in = 450;     // row centre in from the edge: half a box and 50

struct Offers {
    void (*wrong)(game_main&, int);
    void (*right)(game_main&);
    const std::array<int, 2>& picked;
    int lock;
};

void choice_row(game_main& gm, DuelHalf half, const Offers& on) {
    const std::array<int, 3> values{gm.Hint_1, gm.Hint_2, gm.Hint_R};
    auto shown = [&](std::size_t k) { return k == 2 || on.picked[k] == 0; };
    // Both players see each offer at the same screen x, so the slots are not reflected.
    auto x_of = [&](std::size_t k) {
        return global.Camera_w / 2 + (gm.HintPosition[k] - 1) * slot_pitch / global.SCME;
    };
    const double y = duel_y(half, row_in / global.SCMR);
    const rt::Color fill = on.lock == 1 ? gm.Color5 : gm.ColorW;

    int tapped = -1;
    for (std::size_t k = 0; k < 3; ++k)
        if (shown(k) && sc_draw_rectangle_border_alpha_choose(gm, x_of(k), y, fill, gm.BorderMain, global.AlphaMain))
            tapped = static_cast<int>(k);
    rt::draw_set_font(fo_biggest);
    rt::draw_set_color(gm.ColorB);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    const double scale = 2 / global.SCME;
    for (std::size_t k = 0; k < 3; ++k)
        if (shown(k)) rt::draw_text_transformed(x_of(k), y, std::to_string(values[k]), scale, scale, duel_turn(half));

    // Acted on after drawing, so this frame shows the offers that were picked from.
    if (tapped == 2) on.right(gm);
    else if (tapped >= 0) on.wrong(gm, tapped);
}

} // namespace

void sc_draw_choose_bottom(game_main& gm) {
    choice_row(gm, DuelHalf::Bottom,
               {sc_number_remove_choose_bot, sc_number_enter_choose_bot, gm.BattlelockSpecBot, gm.BattlelockBot});
}

void sc_draw_choose_top(game_main& gm) {
    choice_row(gm, DuelHalf::Top,
               {sc_number_remove_choose_top, sc_number_enter_choose_top, gm.BattlelockSpecTop, gm.BattlelockTop});
}
