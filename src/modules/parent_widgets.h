#pragma once
// The lock page's controls: the bottom-left icon, the three panel kinds and
// one keypad key. Each draws itself and reports a press in the same call.
#include <string>

#include "runtime/assets.h"

// An icon of the bottom-left row, tinted with the main colour; true in the
// frame the pointer goes down on it (no cool-down, no sound).
bool Kestro_icon_GUI(rt::SpriteId sprite, int slot);
// How a page sets a panel's text: a factor on the kind's own scale (texts grown
// to be read, or shrunk to fit), and whether it is upper-cased.
struct PanelText {
    double grow = 1;
    bool upper = true;
};

// A panel (width, height scaled by GS) centred at (x, y) with its text at the main scale.
bool Kestro_parent_MRG(double x, double y, double width, double height, const std::string& text, bool clickable,
                       PanelText look = {});
// The code box: as a panel, text at twice the main scale.
bool Kestro_parent_MRG_Pass(double x, double y, double width, double height, const std::string& text,
                            bool clickable, PanelText look = {});
// A note: as a panel, text at half the main scale.
bool Kestro_parent_MRG_Parent(double x, double y, double width, double height, const std::string& text,
                              bool clickable, PanelText look = {});
// One keypad key, 500 (or `width`) by 200 unscaled, centred at (x, y), its
// label at the main scale times `grow`; true when released on. A key drawn at
// a lower opacity waits: it takes no tap.
bool Kestro_parent_dial(double x, double y, const std::string& label, double grow = 1, double width = 500,
                        double alpha = 1);
