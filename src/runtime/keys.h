#pragma once
// Keyboard play. A key is turned into a tap on the control it stands for, so it
// goes through the same routines and the same input cool-down as a finger.
// Controls register themselves while they are drawn; a key pressed before a
// frame is resolved against the controls of the frame the player saw.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw_list.h"

namespace rt {

// Keys the game understands; hosts map their key codes onto these.
enum class Key : int {
    D0, D1, D2, D3, D4, D5, D6, D7, D8, D9, // main row and numeric keypad
    Backspace, Enter, Escape, Up, Down, Left, Right, Tab, BackTab,
    Count
};

// What a drawn control is for a key.
enum class Control {
    Button, // focusable with Up/Down/Tab, pressed with Enter
    Keypad, // a keypad key: its label ("0".."9", "<", ">") names the key
    Offer,  // an offered result: left, middle or right third of the screen
    End,    // the screen's end or back box, pressed with Escape
};

// A control drawn in a frame, in the units of its pass.
struct ControlBox {
    Control kind = Control::Button;
    Pass pass = Pass::Scene;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string label;         // given, or the first text drawn on it afterwards
    std::size_t first_item = 0; // draw-list length when it was registered
    bool back = false;         // a button labelled as the screen's way back
};

// The frame's controls, kept by the runtime.
class Controls {
public:
    // Forgets the last frame's controls: a new frame is being drawn.
    void clear() { boxes_.clear(); }
    // Registers a control; a box already registered at the same place is the same control.
    void add(ControlBox box);
    // Fills in missing labels from what was drawn and marks the back buttons.
    void label(const DrawList& drawn, const std::function<bool(std::string_view)>& is_back);
    const std::vector<ControlBox>& boxes() const { return boxes_; }

private:
    std::vector<ControlBox> boxes_;
};

// What a key does among a frame's controls: nothing, tap control `index`, or move the focus to it.
struct KeyAction {
    enum class What { Nothing, Tap, Focus } what = What::Nothing;
    std::size_t index = 0;
};
// `focused` is the focusable control the key focus rests on; `slot_of` gives an offer's slot 0..2.
KeyAction resolve_key(Key key, const std::vector<ControlBox>& boxes, std::optional<std::size_t> focused,
                      const std::function<int(const ControlBox&)>& slot_of);

// --- for the game ----------------------------------------------------------

// Registers a control drawn now in the current pass, its rectangle in that pass's units.
void control_add(Control kind, double x1, double y1, double x2, double y2, std::string_view label = {});
// True while the key focus rests on the rectangle (drawn in the current pass): the pointer was
// placed there by a key and has not been moved or used since.
bool control_focused(double x1, double y1, double x2, double y2);
// Tells which button labels lead back (the screen's Back, Continue): Escape presses them.
void keys_set_back_labels(std::function<bool(std::string_view)> is_back);

} // namespace rt
