#include "harness/lock.h"

#include "assets/assets.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"

namespace harness {

void lock_key(App& app, char label) {
    static const std::string keys = "123456789<0>";
    const int k = static_cast<int>(keys.find(label));
    const double rise[] = {1050, 800, 550, 300};
    const double x = rt::display_get_gui_width() / 2 + 600.0 * (k % 3 - 1);
    const double y = rt::display_get_gui_height() - 200 - rise[k / 3];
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
    app.run();
    app.up(x, y);
    app.run();
    app.settle();
}

} // namespace harness
