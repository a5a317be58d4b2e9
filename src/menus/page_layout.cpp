#include <algorithm>

#include "assets/assets.h"
#include "localization/language.h"
#include "menus/pages.h"
#include "runtime/runtime.h"
#include "shell/menu_button.h"

namespace {
constexpr double button_h = 200;
// Beside a button the screen keeps at least what a phone keeps beside the
// 1500 wide ones (its GUI is 1728 wide): wider buttons and narrower screens
// narrow the button.
constexpr double side_margin = 114;
} // namespace

double sc_menu_slot_y(int k) { return 600 + 300 * k; }

double sc_menu_width(double wanted) { return std::min(wanted, rt::display_get_gui_width() - 2 * side_margin); }

bool sc_menu_button(int slot, int text, int active, double width) {
    return sc_menu_button(slot, ltext(text), active, width);
}

bool sc_menu_button(int slot, const std::string& label, int active, double width) {
    return sc_mouse_and_rectangle_text_gui(rt::display_get_gui_width() / 2, sc_menu_slot_y(slot), sc_menu_width(width),
                                           button_h, fo_menu, label, active);
}
