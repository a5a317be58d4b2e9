// The teaching screen: the ten-line table on entry and for a middle and the
// last small multiplier, the twenty-line table for the first and last large
// one, and the main menu over the idle scene after the back box.
#include <string>

#include "harness/teaching.h"
#include "screens/screens.h"

namespace screens {

namespace {

Screen table_shot(int multiplier) {
    return {"teaching-" + std::to_string(multiplier), [=](harness::App& app) {
                harness::enter_teaching(app);
                if (multiplier != 1) harness::tap_picker(app, multiplier);
                app.run(30);
            }};
}

} // namespace

std::vector<Screen> teaching_screens() {
    return {
        table_shot(1),
        table_shot(7),
        table_shot(10),
        table_shot(11),
        table_shot(20),
        {"teaching-back",
         [](harness::App& app) {
             harness::enter_teaching(app);
             harness::tap_picker(app, 14);
             harness::tap_back_box(app);
             app.run(30);
         }},
    };
}

} // namespace screens
