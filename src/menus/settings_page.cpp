/*
 * Draws the settings page and acts on its presses in one pass; global.Menu is tested only on
 * entry, so the remaining buttons are still drawn after a press.
 */
#include "localization/language.h"
#include "menus/game_logo.h"
#include "menus/links.h"
#include "menus/pages.h"
#include "runtime/runtime.h"
#include "shell/global.h"

void sc_menu_3() {
    if (!(global.Menu == 3)) return;
    sc_draw_game_logo();
    if (sc_menu_button(1, txt_sound_music)) global.Menu = 4;         // "Sound & Music"
    if (sc_menu_button(2, ltext_labelled(txt_language, Kestro_language_own_name()))) Kestro_cycle_language(); // "Language: English"
    if (sc_menu_button(3, txt_back)) global.Menu = 1;          // "Back"
    // Without an address the button is neither drawn nor tested.
    if (link_shown(links().translate) && sc_menu_button(6, txt_help_translate)) rt::url_open(links().translate); // "Help with translation"
}
