#include "shell/menu_style.h"

#include "assets/assets.h"
#include "menus/palette.h"
#include "shell/kestro.h"

void Kestro_8_menu() {
    Kestro& k = kestro();
    k.Menu_text_scale = 1.5;
    k.Menu_scale = 1.5;
    global.ColorText = rt::c_white;
    global.TScaleMain = global.GS;
    global.FontMain = fo_main;
    sc_color_main(); // ColorSel follows the main colour
}
