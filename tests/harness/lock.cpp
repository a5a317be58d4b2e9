/*
 * Works the lock page through GUI-layer taps, each followed by the cool-down so that the next one
 * counts.
 */
#include "harness/lock.h"

#include "assets/assets.h"
#include "modules/parent_dial.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"

namespace harness {

void lock_key(App& app, char label) {
    static const std::string keys = "123456789<0>";
    // The index gives row and column: '0' is 10, so row 3, column 1.
    const int k = static_cast<int>(keys.find(label));
    double x, y;
    Kestro_parent_dial_centre(k / 3, k % 3, x, y);
    app.tap_gui(x, y);
    app.settle();
}

void lock_type(App& app, const std::string& keys) {
    for (char c : keys) lock_key(app, c);
}

void lock_icon_press(App& app) {
    const double x = app.gui_to_px(rt::sprite_get_width(spr_kestro_lock));
    const double y = app.gui_to_px(rt::display_get_gui_height() - rt::sprite_get_height(spr_kestro_lock));
    app.down(x, y);
    // A frame must run between down and up for the icon to see the press.
    app.run();
    app.up(x, y);
    app.run();
    app.settle();
}

} // namespace harness
