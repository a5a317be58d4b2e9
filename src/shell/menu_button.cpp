/*
 * Draws a page button and decides in the same call whether it was pressed, so no button keeps
 * state between frames. What the buttons share is the cool-down in global.Menu_delay: an accepted
 * release restarts it, and none reacts again until the shell has counted it down to -1. Colours,
 * text scale and click sound are read from the shell, which must therefore exist before a button
 * is drawn.
 */
#include "shell/menu_button.h"

#include <string>

#include "localization/language.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/keys.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"
#include "shell/text_fit.h"

bool mouse_in_rectangle_gui(double left, double top, double right, double bottom) {
    const double px = rt::pointer_gui_x(), py = rt::pointer_gui_y();
    return px >= left && px <= right && py >= top && py <= bottom;
}

bool leads_back(std::string_view label) {
    // "Back", and "Continue" out of the quiz results
    return label == ltext(txt_back) || label == ltext(txt_continue);
}

bool sc_mouse_and_rectangle_text_gui(double x, double y, double width, double height, rt::FontId font,
                                     std::string_view label, int active) {
    Kestro& k = kestro();
    const double x1 = x - width / 2, y1 = y - height / 2, x2 = x + width / 2, y2 = y + height / 2;

    rt::draw_set_color(active == 1 ? k.ColorMenu : k.ColorMenuS);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_set_font(font);
    rt::draw_set_alpha(1);
    rt::draw_rectangle(x1, y1, x2, y2);

    // Shadow line along the bottom edge.
    rt::draw_set_color(rt::c_black);
    rt::draw_set_alpha(0.15);
    rt::draw_rectangle(x1, y2 - 10, x2, y2);
    rt::draw_set_alpha(1);

    if (active == 1) rt::control_add(rt::Control::Button, x1, y1, x2, y2, label);
    // With the reset value 5, six shell steps pass before -1 is reached again. A button drawn
    // later in the frame of a press already sees 5, so one release cannot press two buttons.
    if (active == 1 && global.Menu_delay == -1 && mouse_in_rectangle_gui(x1, y1, x2, y2)) {
        rt::draw_set_color(k.ColorMenuS);
        rt::draw_rectangle(x1, y1, x2, y2);
        if (rt::pointer_released()) {
            rt::audio_play_sound(k.S_ClickM, 1, false);
            set_menu_delay();
            return true; // the label stays hidden in the frame of the press
        }
    }

    // The menu's text size, shrunk where the label would leave a narrow button.
    const double scale = fit_scale(std::string(label), width, height, kestro().Menu_text_scale);
    rt::draw_set_color(global.ColorText);
    rt::draw_text_transformed(x, y, label, scale, scale, 0);
    return false;
}
