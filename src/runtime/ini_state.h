#pragma once
// Internal: the settings file held open between ini_open and ini_close.
#include <boost/property_tree/ptree.hpp>
#include <string>

#include "runtime/runtime.h"

namespace rt {

struct Runtime::IniState {
    std::string name;
    boost::property_tree::ptree tree;
    bool open = false;
    bool dirty = false;
};

// Parses INI text; anything unreadable gives an empty tree (false).
bool ini_parse(const std::string& text, boost::property_tree::ptree& out);
// Writes a tree as INI text.
std::string ini_format(const boost::property_tree::ptree& tree);
// The shortest text that reads back as the same number.
std::string ini_number_text(double v);

} // namespace rt
