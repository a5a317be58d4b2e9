#include "modules/parent_store.h"

#include <algorithm>
#include <cmath>

#include "modules/module_parent.h"
#include "modules/parent_digest.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"
#include "shell/settings.h"

namespace {

const std::string tries_file = "lock-tries";
// More wrong codes than this earn no longer wait; a count is kept up to here.
constexpr int tries_cap = 99;

} // namespace

ParentStored parent_stored_read() {
    // This run's changes still waiting go first, so what is read is the file as it stands.
    rt::ini_flush();
    rt::ini_open(settings_file);
    const double enable = rt::ini_read_real("Parent", "Enable", 0);
    ParentStored s;
    s.pass = rt::ini_read_string("Parent", "Pass", "");
    s.seen = rt::ini_read_string("Parent", "Enable", "") + "\n" + s.pass;
    rt::ini_close();
    // Only 1 and 2 are ever written; anything else is a file we did not write.
    s.state = enable == 1 || enable == 2 ? static_cast<int>(enable) : 0;
    // A lock whose code can never match would shut the child out for good, and
    // one whose digest names a huge cost would freeze every check: ask again.
    if (s.state == 1 && !parent_code_usable(s.pass)) s.state = 0;
    if (s.state != 1) s.pass.clear();
    return s;
}

bool Kestro_parent_refresh(Kestro_module_parent& m) {
    const ParentStored now = parent_stored_read();
    if (now.seen == m.ParentSeen) return false;
    m.ParentSeen = now.seen;
    const int before = global.ParentAproval;
    if (now.state == 1) {
        // Set (or set anew) elsewhere: here too the code is the way on. An
        // unlock page already open asks for the new code.
        global.ParentAproval = before == 3 && global.Menu == "Parent" ? 3 : 1;
        m.ParentPass = now.pass;
    } else if (before == 1 || before == 3) {
        // Removed elsewhere, which took the code there.
        global.ParentAproval = now.state;
        m.ParentPass.clear();
    } else {
        return false; // no lock here and none there: nothing to take
    }
    m.ParentPassTemp.clear();
    m.ParentPassWrite = 0;
    return true;
}

void parent_stored_written(Kestro_module_parent& m) {
    rt::ini_flush();
    m.ParentSeen = parent_stored_read().seen;
}

namespace {

// A count as stored: one decimal number, blanks around it allowed; anything else is none.
int tries_in(const std::string& text) {
    const auto b = text.find_first_not_of(" \t\r\n"), e = text.find_last_not_of(" \t\r\n");
    if (b == std::string::npos || e - b + 1 > 4) return 0;
    int n = 0;
    for (auto i = b; i <= e; ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        n = n * 10 + (text[i] - '0');
    }
    return std::min(n, tries_cap);
}

} // namespace

int parent_tries_read() { return tries_in(rt::storage_file_read(tries_file).value_or("")); }

void parent_tries_write(int tries) { rt::storage_file_write(tries_file, std::to_string(tries) + "\n"); }

double parent_tries_wait(int tries) {
    if (tries < 3) return 0;
    return std::min(30.0, std::ldexp(1.0, std::min(tries - 3, 8)));
}

void parent_tries_checked(Kestro_module_parent& m, bool right) {
    // The stored count is shared by every tab and window; where storage keeps
    // nothing, this run's own count still holds.
    const auto stored = rt::storage_file_read(tries_file);
    const int before = stored ? tries_in(*stored) : m.ParentTries;
    m.ParentTries = right ? 0 : std::min(before + 1, tries_cap);
    if (m.ParentTries != before) parent_tries_write(m.ParentTries);
    m.ParentWaitEnd = rt::clock_seconds() + parent_tries_wait(m.ParentTries);
}

double parent_wait_left(Kestro_module_parent& m) {
    if (m.ParentWaitAtStart) {
        // Wrong codes before this start: the wait runs from the code page's first frame, not during the intro.
        m.ParentWaitAtStart = false;
        m.ParentWaitEnd = rt::clock_seconds() + parent_tries_wait(m.ParentTries);
    }
    return std::max(0.0, m.ParentWaitEnd - rt::clock_seconds());
}
