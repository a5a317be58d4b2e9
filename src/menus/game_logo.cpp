#include "menus/game_logo.h"

#include <algorithm>

#include "assets/assets.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"

namespace {

// The logo's layout in GUI units: the picture's centre, the title's centre and
// the widest either may be; both shrink together on a narrow GUI.
struct LogoLayout {
    double picture_y = 285;
    double title_y = 620;
    double max_width = 1400;
    double margin = 160;
    double title_scale = 1.3;
    double title_value = 102; // 40 % brightness: dark enough for small readers
};
constexpr LogoLayout logo;

constexpr const char* title = "Times Tables";

} // namespace

void sc_draw_game_logo() {
    const Kestro& k = kestro();
    const double cx = rt::display_get_gui_width() / 2;
    const double fit = std::min(1.0, (rt::display_get_gui_width() - logo.margin) / logo.max_width);
    const double ps = fit * logo.max_width / rt::sprite_get_width(spr_game_logo);
    rt::draw_sprite_ext(spr_game_logo, 0, cx, logo.picture_y, ps, ps, 0, rt::c_white, 1);

    rt::draw_set_font(fo_biggest);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    const double w = rt::string_width(title);
    const double ts = std::min(logo.title_scale, fit * logo.max_width / w);
    // A soft shadow in the menu colour gives the dark title some lift.
    rt::draw_set_color(k.ColorMenu);
    rt::draw_set_alpha(0.45);
    rt::draw_text_transformed(cx + 8, logo.title_y + 10, title, ts, ts, 0);
    // Title in a deep shade of the current menu colour (the shell's own game
    // palette lags behind derivations made by a game controller).
    rt::draw_set_color(rt::make_color_hsv(rt::color_get_hue(k.ColorMenu), rt::color_get_saturation(k.ColorMenu),
                                          logo.title_value));
    rt::draw_set_alpha(1);
    rt::draw_text_transformed(cx, logo.title_y, title, ts, ts, 0);
}
