/*
 * Draws the lock page's controls and tests the pointer in the same call, so no state is kept here
 * between frames. Panels and keypad keys share one gate: they take a release only while
 * global.Menu_delay is -1, and taking it calls set_menu_delay(). The three panel kinds run through
 * one body and differ in text scale. The icon stands apart, since it answers to the press instead
 * of the release and ignores the delay.
 */
#include "modules/parent_widgets.h"

#include "runtime/draw.h"
#include "runtime/keys.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"
#include "shell/menu_button.h"
#include "shell/text_fit.h"

namespace {

// Shared body of the three panel kinds; they differ only in text scale.
bool panel(double x, double y, double width, double height, const std::string& text, bool clickable,
           double text_scale, PanelText look) {
    // Only the size is scaled by GS; the centre is used as given. A width of 400 at GS 0.5 spans x
    // - 100 to x + 100.
    const double w = width * global.GS, h = height * global.GS;
    const double x1 = x - w / 2, y1 = y - h / 2, x2 = x + w / 2, y2 = y + h / 2;
    auto body = [&](rt::Color fill) {
        rt::draw_set_alpha(1);
        rt::draw_set_color(fill);
        rt::draw_rectangle(x1, y1, x2, y2);
        rt::draw_set_alpha(0.25);
        rt::draw_set_color(rt::c_black);
        rt::draw_rectangle(x1, y2 - 10, x2, y2);
        rt::draw_set_alpha(1);
    };
    body(global.ColorMain);
    if (clickable) rt::control_add(rt::Control::Button, x1, y1, x2, y2, text);
    bool clicked = false;
    if (clickable && global.Menu_delay == -1 && mouse_in_rectangle_gui(x1, y1, x2, y2)) {
        // Under the pointer the body is painted a second time over the first, and before the text,
        // so the label stays on top.
        body(global.ColorSel);
        if (rt::pointer_released()) {
            set_menu_delay();
            clicked = true;
        }
    }
    rt::draw_set_font(global.FontMain);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_set_color(global.ColorText);
    const double s = text_scale * look.grow;
    rt::draw_text_transformed(x, y, look.upper ? rt::string_upper(text) : text, s, s, 0);
    return clicked;
}

} // namespace

bool Kestro_icon_GUI(rt::SpriteId sprite, int slot) {
    const double w = rt::sprite_get_width(sprite), h = rt::sprite_get_height(sprite);
    // Slots are 200 apart, starting one sprite width from the left: a sprite 120 wide in slot 2
    // stands at x = 520. The press test reaches half a sprite to each side of that point, so it
    // fits the picture when the sprite's origin is its centre.
    const double x = w + 200.0 * slot, y = rt::display_get_gui_height() - h;
    rt::draw_sprite_ext(sprite, 0, x, y, 1, 1, 0, global.ColorMain, 1);
    return rt::pointer_pressed() && mouse_in_rectangle_gui(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
}

bool Kestro_parent_MRG(double x, double y, double width, double height, const std::string& text, bool clickable,
                       PanelText look) {
    return panel(x, y, width, height, text, clickable, global.TScaleMain, look);
}

bool Kestro_parent_MRG_Pass(double x, double y, double width, double height, const std::string& text,
                            bool clickable, PanelText look) {
    return panel(x, y, width, height, text, clickable, global.TScaleMain * 2, look);
}

bool Kestro_parent_MRG_Parent(double x, double y, double width, double height, const std::string& text,
                              bool clickable, PanelText look) {
    return panel(x, y, width, height, text, clickable, global.TScaleMain / 2, look);
}

bool Kestro_parent_dial(double x, double y, const std::string& label, double grow, double width, double alpha) {
    const double x1 = x - width / 2, y1 = y - 100, x2 = x + width / 2, y2 = y + 100;
    // Below full opacity the key is drawn but neither registered as a control nor tested for a
    // release.
    const bool takes = alpha >= 1;
    rt::draw_set_alpha(alpha);
    rt::draw_set_color(global.ColorMain);
    rt::draw_rectangle(x1, y1, x2, y2);
    // The shade fades along with the key: at alpha 0.5 it is drawn at 0.075.
    rt::draw_set_alpha(0.15 * alpha);
    rt::draw_set_color(rt::c_black);
    rt::draw_rectangle(x1, y2 - 5, x2, y2);
    rt::draw_set_alpha(1);
    if (takes) rt::control_add(rt::Control::Keypad, x1, y1, x2, y2, label);
    if (takes && global.Menu_delay == -1 && rt::pointer_released() && mouse_in_rectangle_gui(x1, y1, x2, y2)) {
        set_menu_delay();
        return true; // the label is left out in the frame of the press
    }
    rt::draw_set_font(global.FontMain);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_set_color(global.ColorText);
    const double s = global.TScaleMain * grow * (label == "<" || label == ">" ? arrow_to_digit : 1);
    rt::draw_set_alpha(takes ? 1 : alpha);
    rt::draw_text_transformed(x, y, label, s, s, 0);
    // Opacity is shared drawing state, so it is put back for whatever is drawn next.
    rt::draw_set_alpha(1);
    return false;
}
