#pragma once
// Reaching the main menu the way a player does: through the intro and, on a
// fresh lock question, the "No" answer.
#include "harness/app.h"

namespace harness {

// Runs the intro and answers "No" to a fresh lock question until the main menu
// shows, then lets the cool-down end so the next tap counts. A start that
// demands a code stops on the lock page.
void to_main_menu(App& app);

} // namespace harness
