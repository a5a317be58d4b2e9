#include "harness/pages.h"
#include "menus/links.h"
#include "shell/global.h"
#include "shell/kestro.h"
#include "menus/palette.h"
#include "screens/screens.h"

namespace screens {

namespace {

// The pages as a build with both link addresses shows them, or one with none.
void with_links(bool given) {
    links() = given ? Links{"https://rate.test/", "https://translate.test/"} : Links{};
}

} // namespace

std::vector<Screen> pages_screens() {
    return {
        {"menu-main", [](harness::App& app) { with_links(true); harness::open_main_menu(app); app.run(120); }},
        {"menu-main-locked",
         [](harness::App& app) {
             with_links(true);
             harness::open_main_menu(app);
             global.ParentAproval = 1; // links hidden
             app.run(120);
         }},
        {"menu-main-no-links", [](harness::App& app) { with_links(false); harness::open_main_menu(app); app.run(120); }},
        {"menu-settings", [](harness::App& app) { with_links(true); harness::open_page(app, 3); app.run(60); }},
        {"menu-settings-no-links", [](harness::App& app) { with_links(false); harness::open_page(app, 3); app.run(60); }},
        {"menu-sound",
         [](harness::App& app) {
             harness::open_page(app, 4);
             global.Effect_volume = 0.6; // a middle level
             app.run(60);
         }},
        // Read aloud on where the device has no voice: the row's longest state.
        {"menu-sound-no-voice",
         [](harness::App& app) {
             app.host().device().voices = false;
             global.Read_aloud = 1;
             harness::open_page(app, 4);
             app.run(60);
         }},
        {"menu-colors",
         [](harness::App& app) {
             harness::open_page(app, 5);
             kestro().ColorChosen[2] = 1; // orange and purple marked
             kestro().ColorChosen[4] = 1;
             sc_color_choose();
             app.run(60);
         }},
    };
}

} // namespace screens
