/*
 * Builds on to_main_menu; open_page then sets global.Menu itself instead of tapping through.
 */
#include "harness/pages.h"

#include "harness/menu.h"
#include "shell/global.h"

namespace harness {

void open_main_menu(App& app) {
    to_main_menu(app);
    app.run();
    app.settle();
}

void open_page(App& app, int page) {
    open_main_menu(app);
    global.Menu = page;
    app.run();
    app.settle();
}

} // namespace harness
