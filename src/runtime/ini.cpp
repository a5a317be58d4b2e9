#include "runtime/ini.h"

#include <boost/property_tree/ini_parser.hpp>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "runtime/ini_state.h"

namespace rt {

namespace pt = boost::property_tree;

namespace {

Runtime::IniState& state() { return runtime().ini(); }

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

void put(const std::string& section, const std::string& key, const std::string& value) {
    auto& tree = state().tree;
    auto it = tree.find(section);
    pt::ptree* s = nullptr;
    if (it == tree.not_found()) s = &tree.push_back({section, pt::ptree()})->second;
    else s = &it->second;
    auto k = s->find(key);
    if (k == s->not_found()) s->push_back({key, pt::ptree(value)});
    else k->second.data() = value;
    state().dirty = true;
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n\"");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r\n\"");
    return s.substr(b, e - b + 1);
}

} // namespace

bool ini_parse(const std::string& text, pt::ptree& out) {
    out.clear();
    if (text.size() > ini_max_bytes || text.find('\0') != std::string::npos) return false;
    try {
        std::istringstream in(text);
        pt::ini_parser::read_ini(in, out);
        // Only sections of plain keys count; a stray key outside any section
        // or a nested value makes the file foreign.
        for (const auto& [name, sec] : out) {
            if (sec.empty() && !sec.data().empty()) throw pt::ptree_error("key outside section");
            for (const auto& [k, v] : sec)
                if (!v.empty()) throw pt::ptree_error("nested");
        }
        return true;
    } catch (const pt::ptree_error&) {
        out.clear();
        return false;
    }
}

std::string ini_format(const pt::ptree& tree) {
    std::ostringstream out;
    pt::ini_parser::write_ini(out, tree);
    return out.str();
}

std::string ini_number_text(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

void ini_open(const std::string& name) {
    auto& s = state();
    s.name = name;
    s.open = true;
    s.dirty = false;
    const auto text = runtime().host().storage_read(name);
    if (!text || !ini_parse(*text, s.tree)) s.tree.clear();
}

double ini_read_real(const std::string& section, const std::string& key, double def) {
    const auto v = raw(section, key);
    if (!v) return def;
    const std::string t = trim(*v);
    if (t.empty()) return def;
    char* end = nullptr;
    const double out = std::strtod(t.c_str(), &end);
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
    auto& tree = state().tree;
    auto it = tree.find(section);
    if (it == tree.not_found()) return;
    tree.erase(tree.to_iterator(it));
    state().dirty = true;
}

bool ini_close() {
    auto& s = state();
    bool ok = true;
    if (s.open && s.dirty) {
        ok = runtime().host().storage_write(s.name, ini_format(s.tree));
        static bool told = false;
        if (!ok && !told) {
            told = true;
            std::cerr << "times-tables: settings could not be saved; playing on without them\n";
        }
    }
    s.open = false;
    s.dirty = false;
    s.tree.clear();
    return ok;
}

} // namespace rt
