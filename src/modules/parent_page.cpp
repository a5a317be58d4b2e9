#include "modules/parent_page.h"

#include "localization/language.h"
#include "modules/module_parent.h"
#include "modules/parent_dial.h"
#include "modules/parent_widgets.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"
#include "shell/settings.h"

namespace {

// Text ids of the lock page.
enum : int {
    txt_back = 0, txt_yes = 7, txt_no = 8, txt_password = 100, txt_question = 101, txt_no_links = 102,
    txt_how_unlock = 104, txt_how_delete = 105, txt_forgot = 106, txt_three_digits = 107,
    txt_enter_game = 108, txt_enter_unlock = 109, txt_next_start = 110,
};

// Typed digits are never shown on the start-up and unlock pages.
std::string masked(const std::string& code) {
    if (code == "?") return code;
    return std::string(code.size(), '*');
}

// Positions are GUI units as laid out; the panels scale their own sizes by GS.
double centre_x() { return rt::display_get_gui_width() / 2; }
double centre_y() { return rt::display_get_gui_height() / 2; }

void setup_question(Kestro_module_parent& m) {
    const double cx = centre_x(), cy = centre_y();
    Kestro_parent_MRG(cx, 225, 2600, 250, ltext(txt_question), false);
    Kestro_parent_MRG_Parent(cx, 475, 2600, 140, ltext(txt_no_links), false);
    Kestro_parent_MRG_Parent(cx, 850, 2600, 140, ltext(txt_how_unlock), false);
    Kestro_parent_MRG_Parent(cx, 975, 2600, 140, ltext(txt_how_delete), false);
    Kestro_parent_MRG_Parent(cx, 1100, 2600, 140, ltext(txt_forgot), false);
    // Where nothing is kept (storage blocked), no next start will ask.
    if (rt::os_storage_kept()) Kestro_parent_MRG_Parent(cx, 1350, 2600, 140, ltext(txt_next_start), false);
    if (Kestro_parent_MRG(cx - 500, cy + 300, 800, 600, ltext(txt_yes), true)) m.ParentPassWrite = 1;
    if (Kestro_parent_MRG(cx + 500, cy + 300, 800, 600, ltext(txt_no), true)) {
        global.ParentAproval = 2;
        rt::ini_open(settings_file);
        rt::ini_write_string("Parent", "Enable", "2");
        rt::ini_close();
        global.Menu = 1;
    }
}

void setup_entry(Kestro_module_parent& m) {
    const double cx = centre_x(), cy = centre_y(), bottom = rt::display_get_gui_height() - 200;
    Kestro_parent_MRG(cx, 300, 2600, 300, ltext(txt_question), false);
    Kestro_parent_MRG(cx, cy - 550, 2600, 300, ltext(txt_password), false);
    Kestro_parent_MRG_Parent(cx, cy - 300, 2600, 300, ltext(txt_three_digits), false);
    Kestro_parent_MRG_Pass(cx, cy, 2600, 300, m.ParentPass, false); // the parent sees the code being chosen
    Kestro_parent_dial_create(m, dial_setup, dial_to_pass);
    if (Kestro_parent_MRG(cx, bottom, 800, 300, ltext(txt_back), true)) m.ParentPassWrite = 0;
}

void startup_demand(Kestro_module_parent& m) {
    const double cx = centre_x(), cy = centre_y();
    Kestro_parent_MRG(cx, cy - 550, 2600, 300, ltext(txt_enter_game), false);
    Kestro_parent_MRG_Parent(cx, cy - 300, 2600, 300, ltext(txt_three_digits), false);
    Kestro_parent_MRG_Pass(cx, cy, 2600, 300, masked(m.ParentPassTemp), false);
    Kestro_parent_dial_create(m, dial_check, dial_to_temp);
}

void unlock(Kestro_module_parent& m) {
    const double cx = centre_x(), cy = centre_y(), bottom = rt::display_get_gui_height() - 200;
    Kestro_parent_MRG(cx, cy - 550, 2600, 300, ltext(txt_enter_unlock), false);
    Kestro_parent_MRG_Parent(cx, cy - 300, 2600, 300, ltext(txt_three_digits), false);
    Kestro_parent_MRG_Pass(cx, cy, 2600, 300, masked(m.ParentPassTemp), false);
    if (Kestro_parent_MRG(cx, bottom, 800, 300, ltext(txt_back), true)) {
        global.ParentAproval = 1;
        global.Menu = 1;
    }
    // Still drawn in the frame of Back; the cool-down keeps its keys quiet.
    Kestro_parent_dial_create(m, dial_check, dial_to_temp);
}

} // namespace

void Kestro_parent_page(Kestro_module_parent& m) {
    set_background_color(rt::c_white);
    switch (global.ParentAproval) {
    case 0:
        if (m.ParentPassWrite == 0) setup_question(m);
        else setup_entry(m);
        break;
    case 1: startup_demand(m); break;
    case 2: global.Menu = 1; break;
    case 3: unlock(m); break;
    default: break;
    }
}
