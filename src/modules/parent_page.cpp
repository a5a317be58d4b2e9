#include "modules/parent_page.h"

#include <cmath>
#include <cstdio>

#include "localization/language.h"
#include "modules/module_parent.h"
#include "modules/parent_dial.h"
#include "modules/parent_layout.h"
#include "modules/parent_store.h"
#include "modules/parent_widgets.h"
#include "runtime/draw.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"
#include "shell/settings.h"

namespace {

// What clears a forgotten code where the game runs. Written as it is, not
// upper-cased, so the file's name and folder read as they must be typed.
const std::string& forgot_line() { return ltext(rt::os_is_browser() ? txt_forgot_browser : txt_forgot_desktop); }

std::string up(int id) { return rt::string_upper(ltext(id)); }

// Typed digits are never shown on the start-up and unlock pages.
std::string masked(const std::string& code) {
    if (code == "?") return code;
    return std::string(code.size(), '*');
}

// The seconds the keypad still waits, as a clock reads them ("0:08").
std::string wait_clock(double left) {
    const int s = static_cast<int>(std::ceil(left));
    char out[16];
    std::snprintf(out, sizeof out, "%d:%02d", s / 60, s % 60);
    return out;
}

// Positions are GUI units as laid out; the panels scale their own sizes by GS.
double centre_x() { return rt::display_get_gui_width() / 2; }
double centre_y() { return rt::display_get_gui_height() / 2; }

PanelText look(const LockFitted& f) { return {f.grow, false}; }

void setup_question(Kestro_module_parent& m) {
    const double cx = centre_x(), cy = centre_y();
    // Where nothing is kept (storage blocked), no next start will ask.
    const bool next_start = rt::os_storage_kept();
    const LockFitted panels = lock_fit({{up(txt_question), 2600, 250}, {up(txt_yes), 800, 600}, {up(txt_no), 800, 600}},
                                       global.TScaleMain);
    std::vector<LockPlaced> note_texts = {{up(txt_no_links), 2600, 140}, {up(txt_how_unlock), 2600, 140},
                                          {up(txt_how_delete), 2600, 140}, {forgot_line(), 2600, 140}};
    if (next_start) note_texts.push_back({up(txt_next_start), 2600, 140});
    const LockFitted notes = lock_fit(note_texts, global.TScaleMain / 2);
    const double gs = global.GS;
    std::vector<LockSlot> slots = {{225, panels.heights[0] * gs}};
    const double laid_out[] = {475, 850, 975, 1100, 1350};
    for (std::size_t i = 0; i < notes.texts.size(); ++i) slots.push_back({laid_out[i], notes.heights[i] * gs});
    slots.push_back({cy + 300, 600 * gs});
    const auto y = lock_stack_down(slots);

    Kestro_parent_MRG(cx, y[0], 2600, panels.heights[0], panels.texts[0], false, look(panels));
    for (std::size_t i = 0; i < notes.texts.size(); ++i)
        Kestro_parent_MRG_Parent(cx, y[i + 1], 2600, notes.heights[i], notes.texts[i], false, look(notes));
    const double answers = y.back();
    if (Kestro_parent_MRG(cx - 500, answers, 800, 600, panels.texts[1], true, look(panels))) m.ParentPassWrite = 1;
    if (Kestro_parent_MRG(cx + 500, answers, 800, 600, panels.texts[2], true, look(panels))) {
        global.ParentAproval = 2;
        rt::ini_open(settings_file);
        rt::ini_write_string("Parent", "Enable", "2");
        rt::ini_close();
        parent_stored_written(m);
        global.Menu = 1;
    }
}

// The code pages: what they say above the code box, top to bottom, grown up
// from the code box into the free space above it.
struct EntryTexts {
    std::vector<LockPlaced> panels; // the headline first, then "Password" where shown, and Back where shown
    std::vector<LockPlaced> notes;  // the forgot line (code check pages), then the rule or the wait
};

struct EntryPlaced {
    LockFitted panels, notes;
    std::vector<double> y; // centres from the top: as the page lists its boxes
};

// Slots from the top: `top_panel` panels, then the notes' last (the rule), the code box.
EntryPlaced entry_layout(const EntryTexts& t, const std::vector<double>& laid_out, const std::vector<int>& kinds) {
    EntryPlaced p{lock_fit(t.panels, global.TScaleMain), lock_fit(t.notes, global.TScaleMain / 2), {}};
    const double gs = global.GS;
    std::vector<LockSlot> slots;
    std::size_t panel = 0, note = 0;
    for (std::size_t i = 0; i < laid_out.size(); ++i) {
        const double h = kinds[i] == 0 ? p.panels.heights[panel++] : kinds[i] == 1 ? p.notes.heights[note++] : 300;
        slots.push_back({laid_out[i], h * gs});
    }
    p.y = lock_stack_up(slots);
    return p;
}

constexpr int k_panel = 0, k_note = 1, k_code = 2;

void setup_entry(Kestro_module_parent& m) {
    const double cx = centre_x(), cy = centre_y(), bottom = rt::display_get_gui_height() - 200;
    const EntryPlaced p = entry_layout({{{up(txt_question), 2600, 300}, {up(txt_password), 2600, 300}, {up(txt_back), 800, 300}},
                                        {{up(txt_three_digits), 2600, 300}}},
                                       {300, cy - 550, cy - 300, cy}, {k_panel, k_panel, k_note, k_code});
    Kestro_parent_MRG(cx, p.y[0], 2600, p.panels.heights[0], p.panels.texts[0], false, look(p.panels));
    Kestro_parent_MRG(cx, p.y[1], 2600, p.panels.heights[1], p.panels.texts[1], false, look(p.panels));
    Kestro_parent_MRG_Parent(cx, p.y[2], 2600, p.notes.heights[0], p.notes.texts[0], false, look(p.notes));
    Kestro_parent_MRG_Pass(cx, cy, 2600, 300, m.ParentPass, false); // the parent sees the code being chosen
    Kestro_parent_dial_create(m, dial_setup, dial_to_pass);
    if (Kestro_parent_MRG(cx, bottom, 800, 300, p.panels.texts[2], true, look(p.panels))) m.ParentPassWrite = 0;
}

// The start-up demand and the unlock page: the forgot line at the top, the
// headline, the rule (or, while wrong codes make the keypad wait, that it
// waits), the code box masked (or the wait's seconds) and the keypad.
EntryPlaced check_page(Kestro_module_parent& m, int headline, bool with_back) {
    const double cx = centre_x(), cy = centre_y();
    const double left = parent_wait_left(m);
    std::vector<LockPlaced> panels = {{up(headline), 2600, 300}};
    if (with_back) panels.push_back({up(txt_back), 800, 300});
    const EntryPlaced p = entry_layout({panels, {{forgot_line(), 2600, 140}, {up(left > 0 ? txt_wait_wrong : txt_three_digits), 2600, 300}}},
                                       {300, cy - 550, cy - 300, cy}, {k_note, k_panel, k_note, k_code});
    Kestro_parent_MRG_Parent(cx, p.y[0], 2600, p.notes.heights[0], p.notes.texts[0], false, look(p.notes));
    Kestro_parent_MRG(cx, p.y[1], 2600, p.panels.heights[0], p.panels.texts[0], false, look(p.panels));
    Kestro_parent_MRG_Parent(cx, p.y[2], 2600, p.notes.heights[1], p.notes.texts[1], false, look(p.notes));
    Kestro_parent_MRG_Pass(cx, cy, 2600, 300, left > 0 ? wait_clock(left) : masked(m.ParentPassTemp), false);
    return p;
}

void startup_demand(Kestro_module_parent& m) {
    check_page(m, txt_enter_game, false);
    Kestro_parent_dial_create(m, dial_check, dial_to_temp); // no Back: the code is the only way on
}

void unlock(Kestro_module_parent& m) {
    const EntryPlaced p = check_page(m, txt_enter_unlock, true);
    if (Kestro_parent_MRG(centre_x(), rt::display_get_gui_height() - 200, 800, 300, p.panels.texts[1], true,
                          look(p.panels))) {
        global.ParentAproval = 1;
        global.Menu = 1;
    }
    // Still drawn in the frame of Back; the cool-down keeps its keys quiet.
    Kestro_parent_dial_create(m, dial_check, dial_to_temp);
}

} // namespace

void Kestro_parent_page(Kestro_module_parent& m) {
    set_background_color(rt::c_white);
    // Every act of the page comes with a release: before it, the lock as
    // another tab or window may have stored it since.
    if (rt::pointer_released() && Kestro_parent_refresh(m)) set_menu_delay();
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
