#pragma once
// Driving the lock page as a parent does: keypad keys and the lock icon.
#include <string>

#include "harness/app.h"

namespace harness {

// Taps a keypad key ('0'..'9', '<', '>') where the lock page lays it out,
// then lets the cool-down end.
void lock_key(App& app, char label);
// Taps the keys in order.
void lock_type(App& app, const std::string& keys);
// Presses the lock icon (it reacts to the pointer going down), releases it
// and lets the cool-down end.
void lock_icon_press(App& app);

} // namespace harness
