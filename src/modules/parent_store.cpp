#include "modules/parent_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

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

bool parent_stored_written(Kestro_module_parent& m) {
    const bool ok = rt::ini_flush();
    m.ParentSeen = parent_stored_read().seen;
    return ok;
}

namespace {

constexpr const char* blanks = " \t\r\n";

std::string_view trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// A count as stored: one decimal number, blanks around it allowed; anything else is none.
int count_in(std::string_view text) {
    if (text.empty() || text.size() > 4) return 0;
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return std::min(n, tries_cap);
}

// The end of the wait: seconds since 1970 in decimals ("1798761600.250").
std::optional<double> end_in(std::string_view text) {
    if (text.empty() || text.size() > 24 || text.find_first_not_of("0123456789.") != std::string_view::npos ||
        text.front() == '.' || std::count(text.begin(), text.end(), '.') > 1)
        return std::nullopt;
    return std::strtod(std::string(text).c_str(), nullptr);
}

// "COUNT" (as older versions wrote it) or "COUNT\nEND": the count, and the end
// of its wait where one is stored.
struct StoredTries {
    int count = 0;
    std::optional<double> until;
};
StoredTries tries_in(const std::string& text) {
    const std::string_view all = trimmed(text);
    const auto nl = all.find('\n');
    if (nl == std::string_view::npos) return {count_in(all), std::nullopt};
    const int count = count_in(trimmed(all.substr(0, nl)));
    return {count, count > 0 ? end_in(trimmed(all.substr(nl + 1))) : std::nullopt};
}

bool tries_write(int tries, double until) {
    char text[64];
    if (tries == 0) std::snprintf(text, sizeof text, "0\n");
    else std::snprintf(text, sizeof text, "%d\n%.3f\n", tries, until);
    return rt::storage_file_write(tries_file, text);
}

} // namespace

int parent_tries_read() { return tries_in(rt::storage_file_read(tries_file).value_or("")).count; }

double parent_tries_wait(int tries) {
    if (tries < 3) return 0;
    return std::min(30.0, std::ldexp(1.0, std::min(tries - 3, 8)));
}

void parent_tries_refresh(Kestro_module_parent& m) {
    const auto text = rt::storage_file_read(tries_file);
    if (!text) return; // nothing kept where the game runs: this run's own count holds
    const StoredTries s = tries_in(*text);
    const double now = rt::wall_seconds();
    // A clock set back since makes no wait longer than the count earns.
    double until = s.until ? std::min(*s.until, now + parent_tries_wait(s.count)) : 0;
    if (s.count > 0 && !s.until) until = m.ParentWaitEnd; // an older version's count: no end beside it
    if (m.ParentTriesUnsaved) {
        // This run's count never reached the file (a full disk): the larger holds.
        m.ParentTries = std::max(m.ParentTries, s.count);
        if (!m.ParentWaitAtStart) m.ParentWaitEnd = std::max(m.ParentWaitEnd, until);
        return;
    }
    m.ParentTries = s.count;
    if (!m.ParentWaitAtStart) m.ParentWaitEnd = until;
}

void parent_tries_checked(Kestro_module_parent& m, bool right) {
    // The count is shared by every tab and window: wrong codes typed there
    // since this one last looked count before this one's is added.
    parent_tries_refresh(m);
    const int before = m.ParentTries;
    m.ParentTries = right ? 0 : std::min(before + 1, tries_cap);
    m.ParentWaitAtStart = false;
    m.ParentWaitEnd = right ? 0 : rt::wall_seconds() + parent_tries_wait(m.ParentTries);
    // Where the count cannot be written it is kept here and waits all the same.
    if (m.ParentTries != before || !right) m.ParentTriesUnsaved = !tries_write(m.ParentTries, m.ParentWaitEnd);
}

double parent_wait_left(Kestro_module_parent& m) {
    const double now = rt::wall_seconds();
    if (m.ParentWaitAtStart) {
        // Wrong codes before this start: the wait runs from the code page's first frame, not during the intro.
        m.ParentWaitAtStart = false;
        m.ParentWaitEnd = now + parent_tries_wait(m.ParentTries);
    }
    return std::clamp(m.ParentWaitEnd - now, 0.0, parent_tries_wait(m.ParentTries));
}
