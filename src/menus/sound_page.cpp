/*
 * Draws the sound page and handles its presses in one pass, while Menu is 4.
 */
#include "menus/game_logo.h"
#include "menus/pages.h"
#include "menus/read_aloud.h"
#include "menus/sound.h"
#include "runtime/runtime.h"
#include "shell/global.h"

void sc_menu_4() {
    if (!(global.Menu == 4)) return;
    sc_draw_game_logo();
    sc_menu_button(1, txt_sfx_volume, 0); // "SFX Volume", a label
    sc_draw_sound(rt::display_get_gui_width() / 2, 1100, 1);
    // The read-aloud row below still runs in the frame that leaves the page.
    if (sc_menu_button(3, txt_back)) global.Menu = 3; // "Back"
    sc_draw_read_aloud(4);                            // "Read aloud: Off"
}
