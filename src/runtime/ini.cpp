/*
 * Keeps settings as sections of keys in a property tree and saves them as a list of changes rather
 * than as a whole file. ini_open fills the tree, reads and writes work on that copy, and ini_close
 * moves the tree and its changes into one pending save. ini_flush replays those changes onto the
 * stored file, either straight from ini_close or, where the host coalesces writes, later through
 * ini_frame.
 */
#include "runtime/ini.h"

#include <boost/property_tree/ini_parser.hpp>
#include <iterator>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string_view>

#include "runtime/ini_state.h"

namespace rt {

namespace pt = boost::property_tree;

namespace {

Runtime::IniState& state() { return runtime().ini(); }

// Some editors save UTF-8 with this mark in front; it is no part of the text.
constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

// Uses find, not a dotted path lookup, so a section named "a.b" is one name.
const pt::ptree* section_of(const pt::ptree& tree, const std::string& section) {
    auto it = tree.find(section);
    return it == tree.not_found() ? nullptr : &it->second;
}

std::optional<std::string> raw(const std::string& section, const std::string& key) {
    const pt::ptree* s = section_of(state().tree, section);
    if (!s) return std::nullopt;
    auto it = s->find(key);
    if (it == s->not_found()) return std::nullopt;
    return it->second.data();
}

// Runs on the open tree and again on the stored file in ini_flush, so it can't assume the section
// or key exists. Looking before each push_back keeps names unique, which write_ini demands: it
// throws on duplicates.
void apply_change(pt::ptree& tree, const IniChange& c) {
    auto it = tree.find(c.section);
    if (c.remove_section) {
        if (it != tree.not_found()) tree.erase(tree.to_iterator(it));
        return;
    }
    pt::ptree* s = it == tree.not_found() ? &tree.push_back({c.section, pt::ptree()})->second : &it->second;
    auto k = s->find(c.key);
    if (k == s->not_found()) s->push_back({c.key, pt::ptree(c.value)});
    else k->second.data() = c.value;
}

// Changes are kept in call order, since deleting a section and then writing a key in it gives
// another result when replayed the other way round.
void change(IniChange c) {
    auto& s = state();
    apply_change(s.tree, c);
    s.changes.push_back(std::move(c));
}

void put(const std::string& section, const std::string& key, const std::string& value) {
    // Storing what the file already holds changes nothing and costs a write.
    if (raw(section, key) == value) return;
    change({section, key, value, false});
}

// Strips double quotes as well as blanks from both ends, so a stored "80" in quotes reads as 80.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n\"");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r\n\"");
    return s.substr(b, e - b + 1);
}

} // namespace

namespace {

std::string_view trim_blanks(std::string_view s) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// One "[section]" or "key=value" line into the tree; false for a line no INI
// file holds. A section or key met again is the same one: the last value wins.
bool read_line(std::string_view line, pt::ptree& tree, pt::ptree*& section) {
    if (line.empty() || line[0] == ';' || line[0] == '#') return true;
    if (line[0] == '[') {
        const auto end = line.find(']');
        if (end == std::string_view::npos) return false;
        // Blanks inside the brackets are dropped, so "[ a ]" and "[a]" are the same section.
        const std::string name(trim_blanks(line.substr(1, end - 1)));
        const auto it = tree.find(name);
        section = it != tree.not_found() ? &it->second : &tree.push_back({name, pt::ptree()})->second;
        return true;
    }
    // Splits at the first equals sign: "a=b=c" gives key a and value b=c.
    const auto eq = line.find('=');
    // A key outside any section is no file of ours.
    if (eq == std::string_view::npos || eq == 0 || !section) return false;
    const std::string key(trim_blanks(line.substr(0, eq)));
    const std::string value(trim_blanks(line.substr(eq + 1)));
    const auto it = section->find(key);
    if (it == section->not_found()) section->push_back({key, pt::ptree(value)});
    else it->second.data() = value;
    return true;
}

} // namespace

// One bad line rejects the whole text and leaves the tree empty, so callers never see half a file.
// Oversized text or a zero byte is refused before any line is read.
bool ini_parse(const std::string& text, pt::ptree& out) {
    out.clear();
    if (text.size() > ini_max_bytes || text.find('\0') != std::string::npos) return false;
    std::string_view body = text;
    if (body.substr(0, utf8_bom.size()) == utf8_bom) body.remove_prefix(utf8_bom.size());
    pt::ptree* section = nullptr;
    while (!body.empty()) {
        const auto nl = body.find('\n');
        const std::string_view line = body.substr(0, nl);
        body.remove_prefix(nl == std::string_view::npos ? body.size() : nl + 1);
        // Trimming the line also removes the carriage return of a CRLF ending.
        if (!read_line(trim_blanks(line), out, section)) {
            out.clear();
            return false;
        }
    }
    // A section header without keys holds nothing to keep.
    for (auto it = out.begin(); it != out.end();) it = it->second.empty() ? out.erase(it) : std::next(it);
    return true;
}

// write_ini puts out a child without keys as a bare "name=" line above the sections, which
// read_line refuses; ini_parse therefore drops empty sections.
std::string ini_format(const pt::ptree& tree) {
    std::ostringstream out;
    pt::ini_parser::write_ini(out, tree);
    return out.str();
}

// Finds the shortest text that reads back as the same double: 0.25 gives "0.2" at one digit, which
// differs, then "0.25" at two. Seventeen digits are enough for any finite double; infinities and
// NaN become "0".
std::string ini_number_text(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

bool ini_flush(Runtime& rt) {
    auto& s = rt.ini();
    // With nothing waiting, the answer is how the last save went.
    if (!s.pending) return !s.failed;
    const Runtime::IniState::Pending p = std::move(*s.pending);
    // Pending is emptied before the write, so a failed save is not tried again; failed stays set
    // until a later flush succeeds.
    s.pending.reset();
    // This run's changes go onto the file as it is now, not as it was read.
    const bool ok = rt.host().storage_update(p.name, [&p](const std::optional<std::string>& now) {
        pt::ptree base;
        if (now) ini_parse(*now, base);
        for (const IniChange& c : p.changes) apply_change(base, c);
        return ini_format(base);
    });
    s.failed = !ok;
    if (!ok && !s.told) {
        s.told = true;
        std::cerr << "times-tables: settings could not be saved; playing on without them\n";
    }
    return ok;
}

void ini_frame(Runtime& rt) {
    const auto& p = rt.ini().pending;
    if (!p) return;
    const long now = rt.frame_count();
    // Each ini_close with changes restarts the quiet wait, so the second test, counted from the
    // first change, bounds the delay when changes keep coming.
    if (now - p->last_frame >= ini_quiet_frames || now - p->first_frame >= ini_longest_wait_frames) ini_flush(rt);
}

bool ini_flush() { return ini_flush(runtime()); }

void ini_open(const std::string& name) {
    auto& s = state();
    // There is room for one pending save only, so another file's has to go out first.
    if (s.pending && s.pending->name != name) ini_flush();
    s.name = name;
    s.open = true;
    s.changes.clear();
    if (s.pending) {
        s.tree = s.pending->tree; // this run's latest word, not yet on disk
        return;
    }
    const auto text = runtime().host().storage_read(name);
    // An absent or unparsable file opens as an empty tree, and reads return their defaults.
    if (!text || !ini_parse(*text, s.tree)) s.tree.clear();
}

double ini_read_real(const std::string& section, const std::string& key, double def) {
    const auto v = raw(section, key);
    if (!v) return def;
    const std::string t = trim(*v);
    if (t.empty()) return def;
    char* end = nullptr;
    const double out = std::strtod(t.c_str(), &end);
    // The whole text must be a number: "12x" gives the default, not 12.
    if (end != t.c_str() + t.size() || !std::isfinite(out)) return def;
    return out;
}

std::string ini_read_string(const std::string& section, const std::string& key, const std::string& def) {
    const auto v = raw(section, key);
    return v ? trim(*v) : def;
}

void ini_write_real(const std::string& section, const std::string& key, double value) {
    put(section, key, ini_number_text(value));
}

void ini_write_string(const std::string& section, const std::string& key, const std::string& value) {
    put(section, key, value);
}

void ini_section_delete(const std::string& section) {
    // Deleting an absent section records no change, so it causes no write.
    if (!section_of(state().tree, section)) return;
    change({section, "", "", true});
}

bool ini_close() {
    auto& s = state();
    Runtime& rt = runtime();
    const bool changed = s.open && !s.changes.empty();
    if (changed) {
        // first_frame is set only here; later closes move last_frame alone.
        if (!s.pending) s.pending = Runtime::IniState::Pending{s.name, {}, {}, rt.frame_count(), 0};
        auto& p = *s.pending;
        // The tree is replaced but the changes are appended: ini_open started from the pending
        // tree, so this one already holds the earlier changes.
        p.tree = std::move(s.tree);
        for (auto& c : s.changes) p.changes.push_back(std::move(c));
        p.last_frame = rt.frame_count();
    }
    s.open = false;
    s.changes.clear();
    s.tree.clear();
    // A coalescing host gets the result of the last flush instead, as this save is still waiting.
    if (changed && !rt.host().storage_coalesce()) return ini_flush(rt);
    return !s.failed;
}

} // namespace rt
