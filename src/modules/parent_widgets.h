#pragma once
// The lock page's controls: the bottom-left icon, the three panel kinds and
// one keypad key. Each draws itself and reports a press in the same call.
#include <string>

#include "runtime/assets.h"

// An icon of the bottom-left row, tinted with the main colour; true in the
// frame the pointer goes down on it (no cool-down, no sound).
bool Kestro_icon_GUI(rt::SpriteId sprite, int slot);
// A panel (width, height scaled by GS) centred at (x, y) with its text at the main scale.
bool Kestro_parent_MRG(double x, double y, double width, double height, const std::string& text, bool clickable);
// The code box: as a panel, text at twice the main scale.
bool Kestro_parent_MRG_Pass(double x, double y, double width, double height, const std::string& text,
                            bool clickable);
// A note: as a panel, text at half the main scale.
bool Kestro_parent_MRG_Parent(double x, double y, double width, double height, const std::string& text,
                              bool clickable);
// One keypad key, 500 by 200 unscaled, centred at (x, y); true when released on.
bool Kestro_parent_dial(double x, double y, const std::string& label);
