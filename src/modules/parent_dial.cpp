#include "modules/parent_dial.h"

#include <algorithm>
#include <cstdio>

#include "modules/module_parent.h"
#include "modules/parent_layout.h"
#include "modules/parent_store.h"
#include "modules/parent_widgets.h"
#include "runtime/digest.h"
#include "runtime/draw.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"
#include "shell/settings.h"
#include "shell/text_fit.h"

namespace {

std::string& field(Kestro_module_parent& m, int target) {
    return target == dial_to_pass ? m.ParentPass : m.ParentPassTemp;
}

// Key labels from the top row down; "<" deletes, ">" confirms.
constexpr const char* dial_keys[4][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"<", "0", ">"}};
constexpr double dial_row_rise[4] = {1050, 800, 550, 300};
constexpr double dial_column_gap = 600;

// The keys' labels grown to be read (2 mm capitals on a phone), as far as the
// widest digit keeps inside its key ("<" and ">", as tall as a digit, keep
// within a digit's room).
double key_grow(double key_width) {
    rt::draw_set_font(global.FontMain);
    const double wanted = std::max(global.TScaleMain, lock_in_browser() ? lock_readable_scale()
                                                                      : readable_scale(rt::display_get_gui_width()));
    return fit_scale({"0", "2", "4", "8"}, key_width, 200, wanted, 0, Glyphs::Digits) / global.TScaleMain;
}

// The keypad waits after wrong codes: its keys are drawn faded and take nothing.
constexpr double waiting_alpha = 0.4;

} // namespace

void Kestro_parent_dial_centre(int row, int col, double& x, double& y) {
    x = rt::display_get_gui_width() / 2 + dial_column_gap * lock_keypad_narrowing() * (col - 1);
    y = rt::display_get_gui_height() - 200 - dial_row_rise[row];
}

void Kestro_parent_dial_create(Kestro_module_parent& m, int mode, int target) {
    rt::digest_prepare();
    const double key_width = 500 * lock_keypad_narrowing();
    const double grow = key_grow(key_width);
    const bool waiting = mode == dial_check && parent_wait_left(m) > 0;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const std::string key = dial_keys[row][col];
            double x, y;
            Kestro_parent_dial_centre(row, col, x, y);
            if (!Kestro_parent_dial(x, y, key, grow, key_width, waiting ? waiting_alpha : 1)) continue;
            if (key == "<") Kestro_parent_dial_remove(m, target);
            else if (key == ">") Kestro_parent_dial_enter(m, mode);
            else Kestro_parent_dial_add(m, target, key[0] - '0');
        }
    }
}

void Kestro_parent_dial_add(Kestro_module_parent& m, int target, int digit) {
    set_menu_delay();
    std::string& f = field(m, target);
    if (f.size() == 3) return;
    if (f == "?") f.clear();
    f += static_cast<char>('0' + digit);
}

void Kestro_parent_dial_remove(Kestro_module_parent& m, int target) {
    set_menu_delay();
    std::string& f = field(m, target);
    if (f.empty() || f == "?") return;
    f.pop_back();
    if (f.empty()) f = "?";
}

void Kestro_parent_dial_enter(Kestro_module_parent& m, int mode) {
    // A host still loading its digest could neither store nor check the code
    // yet: the tap does nothing and the code stays typed.
    if (rt::digest_pending()) return;
    set_menu_delay();
    if (mode == dial_setup) {
        if (m.ParentPass.size() != 3) return; // text 107 on the page states the rule
        // The question promised that the next start asks for the code (where
        // storage is kept at all); if the code cannot be stored, the parent is
        // told so and asked again rather than left with a lock that is gone at
        // the next start.
        const bool promised = rt::os_storage_kept();
        // Only the digest reaches the file. Without one nothing is stored.
        const std::string digest = rt::digest_create(m.ParentPass);
        bool stored = false;
        if (!digest.empty()) {
            rt::ini_open(settings_file);
            rt::ini_write_string("Parent", "Enable", "1");
            rt::ini_write_string("Parent", "Pass", digest);
            rt::ini_close();
            stored = parent_stored_written(m);
            if (stored) rt::os_storage_persist(); // a browser may otherwise clear the lock with the site's data
        } else {
            std::fprintf(stderr, "parental lock: no digest could be made; the lock is not stored\n");
        }
        m.ParentNotSaved = !stored;
        if (!stored && promised) {
            m.ParentPass.clear();
            m.ParentPassWrite = 0;
            return;
        }
        // Stored, or storage kept nothing from the start: the lock holds for this run.
        global.ParentAproval = 1;
        global.Menu = 1;
    } else if (mode == dial_check) {
        parent_tries_refresh(m); // wrong codes typed in another window make this one wait too
        if (parent_wait_left(m) > 0) return;
        const bool right = Kestro_parent_match(m, m.ParentPassTemp);
        // Only a whole code is a try: a ">" tapped too early costs nothing.
        if (right || m.ParentPassTemp.size() == 3) parent_tries_checked(m, right);
        if (right) global.Menu = 1;
    }
}
