#include "assets/assets.h"
#include "localization/language.h"
#include "menus/pages.h"
#include "runtime/runtime.h"
#include "shell/menu_button.h"

namespace {
constexpr double button_h = 200;
} // namespace

double sc_menu_slot_y(int k) { return 600 + 300 * k; }

bool sc_menu_button(int slot, int text, int active, double width) {
    return sc_menu_button(slot, ltext(text), active, width);
}

bool sc_menu_button(int slot, const std::string& label, int active, double width) {
    return sc_mouse_and_rectangle_text_gui(rt::display_get_gui_width() / 2, sc_menu_slot_y(slot), width, button_h,
                                           fo_menu, label, active);
}
