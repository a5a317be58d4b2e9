#pragma once
// The screens `make shots` photographs: a name and how to reach it from a
// fresh application. Each group of screens lives in its own file.
#include <functional>
#include <string>
#include <vector>

#include "harness/app.h"

namespace shots {

struct Screen {
    std::string name;
    std::function<void(harness::App&)> reach;
};

// The start state.
std::vector<Screen> start_screens();

} // namespace shots
