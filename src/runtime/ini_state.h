#pragma once
// Internal: the settings file held open between ini_open and ini_close, and
// the changes waiting to be written.
#include <boost/property_tree/ptree.hpp>
#include <optional>
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace rt {

// One change to a settings file: a key set to a value, or a section removed.
struct IniChange {
    std::string section, key, value;
    bool remove_section = false;
};

struct Runtime::IniState {
    std::string name;
    boost::property_tree::ptree tree;
    bool open = false;
    std::vector<IniChange> changes; // made since ini_open

    // Closed changes not yet written: the file as this run sees it, and what
    // this run changed in it (merged into the file as it is on disk when written).
    struct Pending {
        std::string name;
        boost::property_tree::ptree tree;
        std::vector<IniChange> changes;
        long first_frame = 0, last_frame = 0;
    };
    std::optional<Pending> pending;
    bool failed = false; // the last write failed
    bool told = false;   // the player's terminal heard of it once
};

// Parses INI text; anything unreadable gives an empty tree (false). A key or
// section given twice reads as INI readers commonly take it: the last value wins.
bool ini_parse(const std::string& text, boost::property_tree::ptree& out);
// Writes a tree as INI text.
std::string ini_format(const boost::property_tree::ptree& tree);
// The shortest text that reads back as the same number.
std::string ini_number_text(double v);
// Writes the pending changes once they have rested long enough (once per frame).
void ini_frame(Runtime& rt);
// Writes the pending changes now; false if the write failed.
bool ini_flush(Runtime& rt);

} // namespace rt
