#include "menus/game_logo.h"
#include "menus/links.h"
#include "menus/pages.h"
#include "runtime/runtime.h"
#include "shell/cloud.h"
#include "shell/kestro.h"
#include "shell/scenes.h"

namespace {

// Hands the screen to the game controller of a freshly entered scene.
void enter_scene(const char* scene) {
    global.Menu = "Game";
    rt::scene_goto(scene);
    kestro().alarm[alarm_view] = 5; // view refresh once the scene is in place
    sc_clouds_destroy_all();
}

} // namespace

void sc_menu_1() {
    if (!(global.Menu == 1)) return;
    sc_draw_game_logo();
    if (sc_menu_button(1, txt_new_game)) enter_scene(ro_game);      // "New Game"
    if (sc_menu_button(2, txt_teaching)) enter_scene(ro_tutorial); // "Teaching"
    if (sc_menu_button(3, txt_settings)) global.Menu = 3;           // "Settings"
    if (sc_menu_button(4, txt_adjust_colors)) global.Menu = 5;          // "Adjust colors"
    if (link_shown(links().rate) && sc_menu_button(6, txt_rate)) rt::url_open(links().rate); // "Rate this app"
}
