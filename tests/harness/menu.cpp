/*
 * Steps the application until the main menu or a demanded code shows, giving up after 400 passes.
 */
#include "harness/menu.h"

#include "localization/language.h"
#include "runtime/draw.h"
#include "shell/global.h"

namespace harness {

void to_main_menu(App& app) {
    for (int i = 0; i < 400 && !(global.Menu == 1); ++i) {
        if (global.Menu == "Parent" && global.ParentAproval == 0) {
            // While the label is not drawn yet, a frame passes before the next try.
            if (!app.tap_label(rt::string_upper(ltext(8)))) app.run();
        } else if (global.Menu == "Parent" && global.ParentAproval == 1) {
            return; // the code is demanded
        } else {
            app.run();
        }
    }
    app.settle();
}

} // namespace harness
