/*
 * Fills the shell's menu scales and slider table and the global text style; it reads global.GS, so
 * the display set-up has to come first.
 */
#include "shell/menu_style.h"

#include "assets/assets.h"
#include "menus/palette.h"
#include "runtime/keys.h"
#include "shell/kestro.h"
#include "shell/menu_button.h"

const SliderStyle& slider_style() { return kestro(); }

void sc_menu_variables_custom() {
    Kestro& k = kestro();
    k.Kestro_SM_Repeat = 10;
    k.Kestro_SM_Borders = 60;
    k.Kestro_SM_Between = -5;
    // Colours are copied into the table, so it has to be rebuilt after ColorMenu or ColorMenuS
    // changes.
    k.Kestro_SM_Col = {rt::c_black, rt::c_white, k.ColorMenu, rt::c_black, k.ColorMenu, k.ColorMenuS, rt::c_black};
    k.Kestro_SM_Alpha = {0, 0.69, 1, 0.84, 0.98, 0.99, 0.76};
}

void Kestro_8_menu() {
    Kestro& k = kestro();
    k.Menu_text_scale = 1.5;
    k.Menu_scale = 1.5;
    global.ColorText = rt::c_white;
    global.TScaleMain = global.GS;
    global.FontMain = fo_main;
    sc_color_main(); // ColorSel follows the main colour
    sc_menu_variables_custom();
    rt::keys_set_back_labels(leads_back); // Escape presses these
}
