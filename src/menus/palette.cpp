/*
 * Turns the player's colour flags into the colours on screen. At start-up the flags are loaded and
 * packed into a list of chosen themes; one of these is drawn at random as global.ColorMain, and
 * the tinted colours are derived from it. Menu colours go to the shell and to globals, but the
 * game palette goes to the object that asked, so another holder keeps its old one until it derives
 * again.
 */
#include "menus/palette.h"

#include <string>

#include "runtime/ini.h"
#include "runtime/random.h"
#include "shell/kestro.h"
#include "shell/menu_style.h"
#include "shell/settings.h"

namespace {

// The six theme colours the player may choose from: blue, yellow, orange,
// green, purple, red.
constexpr std::array<rt::Color, 6> theme_colors{
    rt::make_color_rgb(89, 192, 240), rt::make_color_rgb(220, 201, 42),
    rt::make_color_rgb(255, 150, 93), rt::make_color_rgb(54, 204, 60),
    rt::make_color_rgb(198, 147, 255), rt::make_color_rgb(255, 140, 140),
};

// Darkening offset of the game palette, in percentage points.
constexpr double DEC = 10;

rt::Color shade(rt::Color main, double value_percent) {
    return rt::make_color_hsv(rt::color_get_hue(main), rt::color_get_saturation(main),
                              sc_color_set_value(value_percent));
}

} // namespace

double color_set_hsv(double percent) { return 255 * percent / 100; }

double sc_color_set_value(double percent) { return color_set_hsv(percent); }

void sc_color_load_ini() {
    Kestro& k = kestro();
    rt::ini_open(settings_file);
    for (int i = 0; i < 6; ++i)
        k.ColorChosen[i] = settings_whole(rt::ini_read_real("Colors", "Color_" + std::to_string(i), 0));
    k.ColorChosenNumber = settings_whole(rt::ini_read_real("Colors", "ColorN", 0));
    rt::ini_close();
}

// Writes flags and count as they stand, so after a flag change sc_color_choose must run first for
// the two to agree.
void sc_color_save_ini() {
    const Kestro& k = kestro();
    rt::ini_open(settings_file);
    for (int i = 0; i < 6; ++i) rt::ini_write_real("Colors", "Color_" + std::to_string(i), k.ColorChosen[i]);
    rt::ini_write_real("Colors", "ColorN", k.ColorChosenNumber);
    rt::ini_close();
}

// Needs ColorTheme filled. Flags 0,1,0,0,1,0 put themes 1 and 4 into slots 0 and 1 with a count of
// 2; the other slots stay empty.
void sc_color_choose() {
    Kestro& k = kestro();
    k.ColorChosenNumber = 0;
    k.ColorChosen_Ingame.fill(std::nullopt);
    for (int i = 0; i < 6; ++i)
        if (k.ColorChosen[i] == 1) k.ColorChosen_Ingame[k.ColorChosenNumber++] = k.ColorTheme[i];
}

void sc_color_main() {
    Kestro& k = kestro();
    k.ColorMenu = global.ColorMain;
    k.ColorMenuS = rt::make_color_hsv(rt::color_get_hue(k.ColorMenu), rt::color_get_saturation(k.ColorMenu),
                                      color_set_hsv(80));
    global.ColorSel = rt::make_color_hsv(rt::color_get_hue(global.ColorMain), color_set_hsv(100), color_set_hsv(75));
    global.ColorText = rt::c_white;
}

// The random index includes both ends, hence the count minus 1. Slots below the count must be
// filled, as sc_color_choose leaves them, because the chosen one is dereferenced unchecked.
void sc_color_new(PaletteFields& caller) {
    Kestro& k = kestro();
    // 1. the main colour
    if (k.ColorChosenNumber != 0)
        global.ColorMain = *k.ColorChosen_Ingame[rt::irandom_range(0, k.ColorChosenNumber - 1)];
    else
        global.ColorMain = k.ColorC1;
    // 2. the menu colours on the shell, and the slider colours that follow them
    sc_color_main();
    sc_menu_variables_custom();
    // 3. box style
    global.AlphaMain = 1;
    caller.AlphaBorder = 0.15;
    caller.BorderMain = 10;
    // 4. the caller's game palette
    const rt::Color m = global.ColorMain;
    // 50 - 10 = 40 % gives a brightness of 102.
    caller.Color1 = shade(m, 50 - DEC);
    caller.Color2 = shade(m, 75 - DEC);
    caller.Color2S = shade(m, 85 - DEC);
    caller.Color3 = shade(m, 65 - DEC);
    caller.Color4 = shade(m, 40 - DEC);
    caller.Color5 = shade(m, 25 - DEC);
    // Here the saturation is replaced, by 10 % or 25.5, and the brightness kept, which gives a
    // pale tint.
    caller.Color6 = rt::make_color_hsv(rt::color_get_hue(m), sc_color_set_value(20 - DEC), rt::color_get_value(m));
    caller.ColorW = rt::c_white;
    caller.ColorB = rt::c_black;
    caller.ColorBG = rt::make_color_rgb(240, 240, 240);
}

// ColorTheme must be set before the choice is packed, and ColorC1 before the palette is derived,
// which falls back on it.
void Kestro_10_colors() {
    Kestro& k = kestro();
    k.ColorChosen.fill(0);
    k.ColorChosen_Ingame.fill(std::nullopt);
    k.ColorChosenNumber = 0;
    sc_color_load_ini();
    k.ColorTheme = theme_colors;
    k.ColorC1 = rt::make_color_rgb(89, 192, 240);
    sc_color_choose();
    sc_color_new(k);
}
