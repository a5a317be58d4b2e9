#include <cmath>
#include <numbers>

#include "assets/assets.h"
#include "modules/module_intro.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"

namespace {

// The pieces at their offsets from the centre, in one tint and opacity;
// `nudge1` moves piece 1 further (its shadow sits one unit lower left).
void draw_pieces(const Kestro_module_intro& m, double cx, double cy, rt::Color tint, double alpha,
                 double nudge1_x, double nudge1_y) {
    rt::draw_sprite_ext(spr_kestro_intro_logo, 3, cx + m.Logo_var[3], cy, 1, 1, 0, tint, alpha);
    rt::draw_sprite_ext(spr_kestro_intro_logo, 2, cx - m.Logo_var[2], cy, 1, 1, 0, tint, alpha);
    rt::draw_sprite_ext(spr_kestro_intro_logo, 1, cx + nudge1_x, cy + m.Logo_var[1] + nudge1_y, 1, 1, 0, tint, alpha);
    rt::draw_sprite_ext(spr_kestro_intro_logo, 0, cx, cy - m.Logo_var[0], 1, 1, 0, tint, alpha);
}

} // namespace

void Kestro_intro_draw(const Kestro_module_intro& m) {
    const double gw = rt::display_get_gui_width(), gh = rt::display_get_gui_height();
    const double cx = gw / 2, cy = gh / 2;
    rt::draw_set_alpha(1);
    rt::draw_set_color(rt::c_white);
    rt::draw_rectangle(0, 0, gw, gh);

    // Direction counterclockwise with y growing downward: 315 degrees is down-right.
    const double rad = m.Intro_shadow_direction * std::numbers::pi / 180;
    const double sx = m.Intro_shadow_lenght * std::cos(rad), sy = -m.Intro_shadow_lenght * std::sin(rad);
    draw_pieces(m, cx + sx, cy + sy, rt::c_black, 0.3, -1, 1);
    draw_pieces(m, cx, cy, rt::c_white, 1, 0, 0);

    const double caption_y = cy + rt::sprite_get_height(spr_kestro_intro_logo) / 2 + 50;
    rt::draw_sprite_ext(spr_kestro_intro_text, 0, cx, caption_y, 1, 1, 0, rt::c_white,
                        1 - static_cast<double>(m.Time_var) / m.Time_par);
}
