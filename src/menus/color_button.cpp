/*
 * Draws a filled colour button and reports in the same call whether it was pressed. The order is
 * fill, shadow line, darkening, then label. A release counts only while no menu cool-down runs,
 * and taking one starts the cool-down, so another button drawn in the same place cannot react to
 * it too.
 */
#include "menus/color_button.h"

#include <string>

#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/keys.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"
#include "shell/text_fit.h"
#include "shell/menu_button.h"

namespace {

// Click, cool-down: the press is taken.
bool accept() {
    rt::audio_play_sound(kestro().S_ClickM, 1, false);
    set_menu_delay();
    return true;
}

void veil(double x1, double y1, double x2, double y2, double alpha) {
    rt::draw_set_color(rt::c_black);
    rt::draw_set_alpha(alpha);
    rt::draw_rectangle(x1, y1, x2, y2);
    // Back to opaque, or the label and later drawing would stay see-through.
    rt::draw_set_alpha(1);
}

} // namespace

bool sc_mouse_and_rectangle_text_gui_color(double x, double y, double width, double height, rt::FontId font,
                                           std::string_view label, int mode, rt::Color colour) {
    const double x1 = x - width / 2, y1 = y - height / 2, x2 = x + width / 2, y2 = y + height / 2;
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_set_font(font);
    rt::draw_set_alpha(1);
    rt::draw_set_color(colour);
    rt::draw_rectangle(x1, y1, x2, y2);
    // Covers the lowest 10 units: a button 200 high centred at y = 500 spans 400 to 600, its
    // shadow 590 to 600.
    veil(x1, y2 - 10, x2, y2, 0.15); // shadow line
    if (mode == 1 || mode == 2) rt::control_add(rt::Control::Button, x1, y1, x2, y2, label);

    const bool over = global.Menu_delay == -1 && mouse_in_rectangle_gui(x1, y1, x2, y2);
    if (mode == 1 && over) {
        veil(x1, y1, x2, y2, 0.4);
        // Leaves before the label is drawn, so this call shows the button without text in the
        // accepting frame.
        if (rt::pointer_released()) return accept();
    } else if (mode == 2) {
        veil(x1, y1, x2, y2, 0.2);
        if (over && rt::pointer_released()) return accept();
    }

    // The menu's text size, shrunk where the label would leave a narrow button.
    const double scale = fit_scale(std::string(label), width, height, kestro().Menu_text_scale);
    rt::draw_set_color(global.ColorText);
    rt::draw_text_transformed(x, y, label, scale, scale, 0);
    return false;
}
