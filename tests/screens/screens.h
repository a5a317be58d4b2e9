#pragma once
// Every screen the game reaches, each with a name and how to reach it from a
// fresh application in any language, and the devices they are seen on. The
// screenshots and the layout checks walk the same list. Each group of screens
// lives in its own file.
#include <functional>
#include <string>
#include <vector>

#include "harness/app.h"

namespace screens {

struct Screen {
    std::string name;
    std::function<void(harness::App&)> reach;
};

struct Device {
    std::string name;
    offscreen::DeviceSpec described;
    double ppi = 0;       // device pixels per inch, where the list gives it
    bool upright = true;  // held upright (a landscape size shows a portrait area)
};

// Every screen, the groups below in order.
std::vector<Screen> all();
// A phone, a tablet and a desktop.
std::vector<Device> devices();
// The browser at the real device sizes the browser tests use, named as there.
std::vector<Device> browser_devices();
// The codes of every registered language, read from a booted application.
std::vector<std::string> languages();

// The start state.
std::vector<Screen> start_screens();
// The intro and every state of the parental lock.
std::vector<Screen> modules_screens();
// The main menu, settings, sound and colour choice pages.
std::vector<Screen> pages_screens();
// The game menu, the multiplier choices and the single-player modes with their overlays.
std::vector<Screen> game_screens();
// The teaching screen in both table forms, and the main menu after its back box.
std::vector<Screen> teaching_screens();
// The duel in both styles mid-game, and its three results.
std::vector<Screen> duel_screens();
// The quiz and its results in both styles, connecting mid-puzzle and finished.
std::vector<Screen> quiz_screens();

} // namespace screens
