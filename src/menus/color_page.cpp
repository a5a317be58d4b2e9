#include "assets/assets.h"
#include "localization/language.h"
#include "menus/color_button.h"
#include "menus/game_logo.h"
#include "menus/pages.h"
#include "menus/palette.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"

namespace {
constexpr double button_w = 1500, button_h = 200, title_w = 1800;
} // namespace

void sc_menu_5() {
    if (!(global.Menu == 5)) return;
    Kestro& k = kestro();
    const double x = rt::display_get_gui_width() / 2;
    sc_draw_game_logo();
    sc_menu_button(1, txt_adjust_colors, 0, title_w); // "Adjust colors", a label

    // Unmarked colours first, then marked ones: a toggle that turns a row marked
    // draws it again below in this frame, but the cool-down keeps it from reacting.
    for (int i = 0; i < 6; ++i)
        if (k.ColorChosen[i] != 1 && // a hand-edited odd flag shows as unmarked
            sc_mouse_and_rectangle_text_gui_color(x, sc_menu_slot_y(2 + i), sc_menu_width(button_w), button_h, fo_menu,
                                                  ltext(txt_blue + i), 1, k.ColorTheme[i])) {
            k.ColorChosen[i] = 1;
            sc_color_choose();
        }
    for (int i = 0; i < 6; ++i)
        if (k.ColorChosen[i] == 1 &&
            sc_mouse_and_rectangle_text_gui_color(x, sc_menu_slot_y(2 + i), sc_menu_width(button_w), button_h, fo_menu,
                                                  ltext(txt_chosen), 2, k.ColorTheme[i])) {
            k.ColorChosen[i] = 0;
            sc_color_choose();
        }

    if (sc_menu_button(9, txt_back)) { // "Back": apply the choice, then store it
        global.Menu = 1;
        sc_color_new(k);
        sc_color_save_ini();
    }
}
