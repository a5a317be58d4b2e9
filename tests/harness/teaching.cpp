/*
 * Reaches the teaching screen from the main menu and taps its boxes by layout position.
 */
#include "harness/teaching.h"

#include "harness/game_play.h"
#include "harness/pages.h"
#include "localization/language.h"

namespace harness {

game_main& enter_teaching(App& app) {
    open_main_menu(app);
    app.tap_label(ltext(11));
    app.run(1); // the teaching screen's first frame
    app.settle();
    return controller(app);
}

void tap_picker(App& app, int n) {
    // Five boxes to a row: n = 7 gives column 1, row 1, so -550 across and 2620 down.
    tap_layout(app, -1100 + (n - 1) % 5 * 550.0, 2280 + (n - 1) / 5 * 340.0);
    app.settle();
    app.run(1);
}

void tap_back_box(App& app) {
    tap_layout(app, 0, 3640);
    app.run(1);
}

} // namespace harness
