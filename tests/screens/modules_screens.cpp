#include <filesystem>
#include <string>

#include "harness/lock.h"
#include "localization/language.h"
#include "modules/module_parent.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "screens/screens.h"

namespace screens {

namespace {

constexpr int intro_frames = 172;

void tap_text(harness::App& app, int id) {
    app.tap_label(rt::string_upper(ltext(id)));
    app.settle();
}

// A start on a stored lock (the older plain form, read by the module's own load).
void stored_lock(harness::App& app) {
    harness::write_settings(app.storage_dir(), "[Parent]\nEnable=1\nPass=357\n");
    Kestro_parent_ini_load(*rt::runtime().instance_find<Kestro_module_parent>());
    app.run(intro_frames);
}

} // namespace

std::vector<Screen> modules_screens() {
    return {
        {"intro-splash", [](harness::App& app) { app.run(45); }},
        {"intro-slide", [](harness::App& app) { app.run(122); }},
        {"intro-final", [](harness::App& app) { app.run(165); }},
        {"lock-question", [](harness::App& app) { app.run(intro_frames); }},
        {"lock-setup-entry",
         [](harness::App& app) {
             app.run(intro_frames);
             tap_text(app, 7);
             harness::lock_type(app, "47");
         }},
        {"lock-startup",
         [](harness::App& app) {
             stored_lock(app);
             harness::lock_type(app, "35");
         }},
        {"lock-unlock",
         [](harness::App& app) {
             stored_lock(app);
             harness::lock_type(app, "357>");
             harness::lock_icon_press(app);
         }},
        // A code set up that could not be stored (a folder where the file goes): the question again, saying so.
        {"lock-not-saved",
         [](harness::App& app) {
             app.run(intro_frames);
             std::filesystem::remove(app.storage_dir() + "/config.ini");
             std::filesystem::create_directory(app.storage_dir() + "/config.ini");
             tap_text(app, 7);
             harness::lock_type(app, "246>");
         }},
        // Three wrong codes in a row: the keypad waits and counts the seconds down.
        {"lock-wait",
         [](harness::App& app) {
             stored_lock(app);
             harness::lock_type(app, "111><<<222><<<333>");
         }},
    };
}

} // namespace screens
