#include "modules/parent_page.h"

#include <algorithm>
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

// The set-up question's column: the headline, the notes and the answers, each
// panel at its place or moved down below the one above it. On a short screen
// the answers give up height, down to a fingertip's target, before the texts
// give up size; `fits` when they keep off the bottom edge.
struct QuestionPlan {
    LockFitted panels, notes;
    std::vector<double> y;
    double answers_height = 600; // before GS
    bool fits = false;
};
QuestionPlan question_plan(double shrink, bool not_saved) {
    // Where nothing is kept (storage blocked), no next start will ask; where a
    // code set up could not be stored, the page says so in that note's place.
    std::vector<LockPlaced> note_texts = {{up(txt_no_links), 2600, 140}, {up(txt_how_unlock), 2600, 140},
                                          {up(txt_how_delete), 2600, 140}, {forgot_line(), 2600, 140}};
    if (not_saved) note_texts.push_back({up(txt_not_saved), 2600, 140});
    else if (rt::os_storage_kept()) note_texts.push_back({up(txt_next_start), 2600, 140});
    // In a browser the answers are fitted from no height, so their fitted
    // heights are what their texts need; the page gives them more where it can.
    const double answers = lock_in_browser() ? 1 : 600;
    QuestionPlan p{lock_fit({{up(txt_question), 2600, 250}, {up(txt_yes), 800, answers}, {up(txt_no), 800, answers}},
                            global.TScaleMain, shrink),
                   lock_fit(note_texts, global.TScaleMain / 2, shrink), {}};
    const double gs = global.GS;
    std::vector<LockSlot> slots = {{225, p.panels.heights[0] * gs}};
    const double laid_out[] = {475, 850, 975, 1100, 1350};
    for (std::size_t i = 0; i < p.notes.texts.size(); ++i) slots.push_back({laid_out[i], p.notes.heights[i] * gs});
    p.y = lock_stack_down(slots);
    const double top = p.y.back() + slots.back().height / 2 + lock_panel_gap();
    const double bottom = rt::display_get_gui_height() - lock_page_margin();
    p.answers_height = std::max({lock_tappable_height(600, (bottom - top) / gs), p.panels.heights[1], p.panels.heights[2]});
    const double half = p.answers_height * gs / 2;
    p.y.push_back(std::max(centre_y() + 300, top + half));
    p.fits = p.y.back() + half <= bottom + 0.5;
    return p;
}

void setup_question(Kestro_module_parent& m) {
    QuestionPlan p;
    // On a short screen the texts give up size until the answers keep off the bottom edge.
    for (double shrink : lock_shrink_steps) {
        p = question_plan(shrink, m.ParentNotSaved);
        if (p.fits) break;
    }
    const double cx = centre_x(), answers = p.y.back(), apart = lock_answer_offset(), h = p.answers_height;
    Kestro_parent_MRG(cx, p.y[0], 2600, p.panels.heights[0], p.panels.texts[0], false, look(p.panels));
    for (std::size_t i = 0; i < p.notes.texts.size(); ++i)
        Kestro_parent_MRG_Parent(cx, p.y[i + 1], 2600, p.notes.heights[i], p.notes.texts[i], false, look(p.notes));
    if (Kestro_parent_MRG(cx - apart, answers, 800, h, p.panels.texts[1], true, look(p.panels))) m.ParentPassWrite = 1;
    if (Kestro_parent_MRG(cx + apart, answers, 800, h, p.panels.texts[2], true, look(p.panels))) {
        global.ParentAproval = 2;
        m.ParentNotSaved = false;
        rt::ini_open(settings_file);
        rt::ini_write_string("Parent", "Enable", "2");
        rt::ini_close();
        parent_stored_written(m);
        global.Menu = 1;
    }
}

// A code page's column above the code box: its panels and notes, moved up from
// the code box where they need room, until the first keeps off the top edge.
struct EntryPlan {
    LockFitted panels, first, rule; // first: the set-up question's headline kind, or the forgot line
    std::vector<double> y;          // the first, the headline or "Password", the rule, the code box
};
template <class Fit>
EntryPlan entry_plan(Fit fit) {
    EntryPlan p;
    for (double shrink : lock_shrink_steps) {
        p = fit(shrink);
        if (p.y.front() - p.first.heights[0] * global.GS / 2 >= lock_page_margin()) break;
    }
    return p;
}

// The set-up code entry: the question, "Password", the rule and the code box
// as the parent types it.
void setup_entry(Kestro_module_parent& m) {
    const double cx = centre_x(), cy = centre_y(), gs = global.GS, bottom = rt::display_get_gui_height() - 200;
    const EntryPlan p = entry_plan([&](double shrink) {
        EntryPlan e;
        e.panels = lock_fit({{up(txt_question), 2600, 300}, {up(txt_password), 2600, 300}, {up(txt_back), 800, 300}},
                            global.TScaleMain, shrink);
        e.first = {e.panels.grow, {e.panels.texts[0]}, {e.panels.heights[0]}};
        e.rule = lock_fit({{up(txt_three_digits), 2600, 300}}, global.TScaleMain / 2, shrink);
        // The question at the top, moved down where its lines need the room.
        const double top = std::max(300.0, lock_page_margin() + e.panels.heights[0] * gs / 2);
        e.y = lock_stack_up({{top, e.panels.heights[0] * gs}, {cy - 550, e.panels.heights[1] * gs},
                             {cy - 300, e.rule.heights[0] * gs}, {cy, 300 * gs}});
        return e;
    });
    Kestro_parent_MRG(cx, p.y[0], 2600, p.panels.heights[0], p.panels.texts[0], false, look(p.panels));
    Kestro_parent_MRG(cx, p.y[1], 2600, p.panels.heights[1], p.panels.texts[1], false, look(p.panels));
    Kestro_parent_MRG_Parent(cx, p.y[2], 2600, p.rule.heights[0], p.rule.texts[0], false, look(p.rule));
    Kestro_parent_MRG_Pass(cx, cy, 2600, 300, m.ParentPass, false); // the parent sees the code being chosen
    Kestro_parent_dial_create(m, dial_setup, dial_to_pass);
    // Back as tall as its text needs (a phone held sideways), at its place.
    if (Kestro_parent_MRG(cx, bottom, 800, p.panels.heights[2], p.panels.texts[2], true, look(p.panels))) m.ParentPassWrite = 0;
}

// The start-up demand and the unlock page: the forgot line at the top, the
// headline, the rule (or, while wrong codes make the keypad wait, that it
// waits), the code box masked (or the wait's seconds) and the keypad. The
// forgot line is sized on its own, so the rule keeps its size.
LockFitted check_page(Kestro_module_parent& m, int headline, bool with_back) {
    const double cx = centre_x(), cy = centre_y(), gs = global.GS;
    const double left = parent_wait_left(m);
    std::vector<LockPlaced> panel_texts = {{up(headline), 2600, 300}};
    if (with_back) panel_texts.push_back({up(txt_back), 800, 300});
    const EntryPlan p = entry_plan([&](double shrink) {
        EntryPlan e;
        e.panels = lock_fit(panel_texts, global.TScaleMain, shrink);
        e.first = lock_fit({{forgot_line(), 2600, 140}}, global.TScaleMain / 2, shrink);
        e.rule = lock_fit({{up(left > 0 ? txt_wait_wrong : txt_three_digits), 2600, 300}}, global.TScaleMain / 2, shrink);
        // The forgot line at the top, where it keeps the margin however many lines it takes.
        const double top = std::max(300.0, lock_page_margin() + e.first.heights[0] * gs / 2);
        e.y = lock_stack_up({{top, e.first.heights[0] * gs}, {cy - 550, e.panels.heights[0] * gs},
                             {cy - 300, e.rule.heights[0] * gs}, {cy, 300 * gs}});
        return e;
    });
    Kestro_parent_MRG_Parent(cx, p.y[0], 2600, p.first.heights[0], p.first.texts[0], false, look(p.first));
    Kestro_parent_MRG(cx, p.y[1], 2600, p.panels.heights[0], p.panels.texts[0], false, look(p.panels));
    Kestro_parent_MRG_Parent(cx, p.y[2], 2600, p.rule.heights[0], p.rule.texts[0], false, look(p.rule));
    Kestro_parent_MRG_Pass(cx, cy, 2600, 300, left > 0 ? wait_clock(left) : masked(m.ParentPassTemp), false);
    return p.panels;
}

void startup_demand(Kestro_module_parent& m) {
    check_page(m, txt_enter_game, false);
    Kestro_parent_dial_create(m, dial_check, dial_to_temp); // no Back: the code is the only way on
}

void unlock(Kestro_module_parent& m) {
    const LockFitted panels = check_page(m, txt_enter_unlock, true);
    if (Kestro_parent_MRG(centre_x(), rt::display_get_gui_height() - 200, 800, panels.heights[1], panels.texts[1], true,
                          look(panels))) {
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
