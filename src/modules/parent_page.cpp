#include "modules/parent_page.h"

#include <algorithm>
#include <initializer_list>

#include "localization/language.h"
#include "modules/module_parent.h"
#include "modules/parent_dial.h"
#include "modules/parent_widgets.h"
#include "runtime/draw.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"
#include "shell/settings.h"
#include "shell/text_fit.h"

namespace {

// What clears a forgotten code where the game runs. Written as it is, not
// upper-cased, so the file's name and folder read as they must be typed.
const std::string& forgot_line() { return ltext(rt::os_is_browser() ? txt_forgot_browser : txt_forgot_desktop); }

// Typed digits are never shown on the start-up and unlock pages.
std::string masked(const std::string& code) {
    if (code == "?") return code;
    return std::string(code.size(), '*');
}

// Positions are GUI units as laid out; the panels scale their own sizes by GS.
double centre_x() { return rt::display_get_gui_width() / 2; }
double centre_y() { return rt::display_get_gui_height() / 2; }

// A text of the page and the panel it sits in (GUI units before GS).
struct Placed {
    std::string text;
    double width, height;
};

// The factor on a panel kind's own scale (`kind`) that makes its texts readable
// (2 mm capitals on a phone), shrunk so the longest of them keeps inside its
// panel: one size for the texts that belong together.
double grow(std::initializer_list<Placed> texts, double kind) {
    rt::draw_set_font(global.FontMain);
    const double readable = readable_scale(rt::display_get_gui_width());
    double s = std::max(kind, readable);
    for (const Placed& p : texts) s = std::min(s, fit_scale(p.text, p.width * global.GS, p.height * global.GS, s));
    return s / kind;
}

double panel_grow(std::initializer_list<Placed> texts) { return grow(texts, global.TScaleMain); }
double note_grow(std::initializer_list<Placed> texts) { return grow(texts, global.TScaleMain / 2); }

// The code-entry pages: the headline, the rule and, where shown, "Password" and Back.
struct EntrySizes {
    PanelText panels, note;
};
EntrySizes entry_sizes(int headline, bool with_password, bool with_back) {
    const std::string up = rt::string_upper(ltext(headline)), back = with_back ? rt::string_upper(ltext(txt_back)) : "";
    const std::string password = with_password ? rt::string_upper(ltext(txt_password)) : "";
    return {{panel_grow({{up, 2600, 300}, {password, 2600, 300}, {back, 800, 300}})},
            {note_grow({{rt::string_upper(ltext(txt_three_digits)), 2600, 300}})}};
}

void setup_question(Kestro_module_parent& m) {
    const double cx = centre_x(), cy = centre_y();
    const auto up = [](int id) { return rt::string_upper(ltext(id)); };
    const PanelText panels{panel_grow({{up(txt_question), 2600, 250}, {up(txt_yes), 800, 600}, {up(txt_no), 800, 600}})};
    const PanelText notes{note_grow({{up(txt_no_links), 2600, 140}, {up(txt_how_unlock), 2600, 140},
                                     {up(txt_how_delete), 2600, 140}, {forgot_line(), 2600, 140},
                                     {up(txt_next_start), 2600, 140}})};
    const PanelText forgot{notes.grow, false};
    Kestro_parent_MRG(cx, 225, 2600, 250, ltext(txt_question), false, panels);
    Kestro_parent_MRG_Parent(cx, 475, 2600, 140, ltext(txt_no_links), false, notes);
    Kestro_parent_MRG_Parent(cx, 850, 2600, 140, ltext(txt_how_unlock), false, notes);
    Kestro_parent_MRG_Parent(cx, 975, 2600, 140, ltext(txt_how_delete), false, notes);
    Kestro_parent_MRG_Parent(cx, 1100, 2600, 140, forgot_line(), false, forgot);
    // Where nothing is kept (storage blocked), no next start will ask.
    if (rt::os_storage_kept()) Kestro_parent_MRG_Parent(cx, 1350, 2600, 140, ltext(txt_next_start), false, notes);
    if (Kestro_parent_MRG(cx - 500, cy + 300, 800, 600, ltext(txt_yes), true, panels)) m.ParentPassWrite = 1;
    if (Kestro_parent_MRG(cx + 500, cy + 300, 800, 600, ltext(txt_no), true, panels)) {
        global.ParentAproval = 2;
        rt::ini_open(settings_file);
        rt::ini_write_string("Parent", "Enable", "2");
        rt::ini_close();
        global.Menu = 1;
    }
}

void setup_entry(Kestro_module_parent& m) {
    const double cx = centre_x(), cy = centre_y(), bottom = rt::display_get_gui_height() - 200;
    const EntrySizes z = entry_sizes(txt_question, true, true);
    Kestro_parent_MRG(cx, 300, 2600, 300, ltext(txt_question), false, z.panels);
    Kestro_parent_MRG(cx, cy - 550, 2600, 300, ltext(txt_password), false, z.panels);
    Kestro_parent_MRG_Parent(cx, cy - 300, 2600, 300, ltext(txt_three_digits), false, z.note);
    Kestro_parent_MRG_Pass(cx, cy, 2600, 300, m.ParentPass, false); // the parent sees the code being chosen
    Kestro_parent_dial_create(m, dial_setup, dial_to_pass);
    if (Kestro_parent_MRG(cx, bottom, 800, 300, ltext(txt_back), true, z.panels)) m.ParentPassWrite = 0;
}

void startup_demand(Kestro_module_parent& m) {
    const double cx = centre_x(), cy = centre_y();
    const EntrySizes z = entry_sizes(txt_enter_game, false, false);
    Kestro_parent_MRG(cx, cy - 550, 2600, 300, ltext(txt_enter_game), false, z.panels);
    Kestro_parent_MRG_Parent(cx, cy - 300, 2600, 300, ltext(txt_three_digits), false, z.note);
    Kestro_parent_MRG_Pass(cx, cy, 2600, 300, masked(m.ParentPassTemp), false);
    Kestro_parent_dial_create(m, dial_check, dial_to_temp);
}

void unlock(Kestro_module_parent& m) {
    const double cx = centre_x(), cy = centre_y(), bottom = rt::display_get_gui_height() - 200;
    const EntrySizes z = entry_sizes(txt_enter_unlock, false, true);
    Kestro_parent_MRG(cx, cy - 550, 2600, 300, ltext(txt_enter_unlock), false, z.panels);
    Kestro_parent_MRG_Parent(cx, cy - 300, 2600, 300, ltext(txt_three_digits), false, z.note);
    Kestro_parent_MRG_Pass(cx, cy, 2600, 300, masked(m.ParentPassTemp), false);
    if (Kestro_parent_MRG(cx, bottom, 800, 300, ltext(txt_back), true, z.panels)) {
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
