#pragma once
// Reaching the framework pages the way a player does (intro, "No" to a fresh
// lock question), then any page directly, with the cool-down over.
#include "harness/app.h"

namespace harness {

// The main menu, reached through the intro and the lock page.
void open_main_menu(App& app);
// The main menu, then `page` (3, 4 or 5) set directly, cool-down over.
void open_page(App& app, int page);

} // namespace harness
