#pragma once
// Pointer, finger, key and pinch input. Hosts queue events in canvas pixels;
// each frame the runtime latches them, applying at most one down/up change per
// frame so a quick tap between two frames or two taps in a row are never
// merged or lost. Every finger's press and release reach the game as the one
// pointer's, one at a time, so the game's single-pointer rules hold for all.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "runtime/keys.h"

namespace rt {

struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, PinchStart, PinchIn, PinchOut, PinchEnd, DeveloperToggle, Key };
    Kind kind = Kind::PointerMove;
    double x = 0, y = 0;  // canvas pixels (pointer events only)
    long long finger = 0; // which pointer: 0 the mouse or a single finger; others as the host numbers them
    rt::Key key = rt::Key::Count; // Key events only
};

// The pointer a key taps or moves with.
constexpr long long key_finger = -1;

// An event from a host that passes plain numbers (a Key event carries its key in x);
// nothing for numbers that name no event.
std::optional<InputEvent> decode_input(int kind, double x, double y, long long finger);

// The pointer as one frame sees it.
struct PointerState {
    double px = 0, py = 0;   // canvas pixels
    double gui_x = 0, gui_y = 0;
    double scene_x = 0, scene_y = 0;
    bool pressed = false;  // a finger (or the button) went down in this frame
    bool held = false;     // a finger (or the button) is down
    bool released = false; // a finger (or the button) went up in this frame
    bool developer_toggle = false; // a developer's overlay key went down in this frame
    bool by_keys = false;  // the position was set by a key and no real pointer has acted since
};

class InputQueue {
public:
    // Turns a key into the pointer events it stands for (a tap, a move, or nothing).
    using KeyExpander = std::function<std::vector<InputEvent>(Key)>;

    // Adds an event; it is applied in a coming frame.
    void push(const InputEvent& e) { queue_.push_back(e); }
    // Applies this frame's share of the queue: moves up to and including the
    // first down/up change, then further moves until the next change.
    void latch(PointerState& p, std::vector<InputEvent::Kind>& pinches, const KeyExpander& expand = {});
    bool empty() const { return queue_.empty(); }
    // Change of distance between two fingers (canvas pixels) that makes them a pinch.
    void set_pinch_threshold(double px) { pinch_threshold_ = px; }

private:
    struct Finger {
        double x = 0, y = 0;
        bool pinching = false; // its release lands outside every control
    };
    void apply(const InputEvent& e, PointerState& p, std::vector<InputEvent::Kind>& pinches);
    bool follows(long long finger) const;
    void track_pinch(std::vector<InputEvent::Kind>& pinches);

    std::deque<InputEvent> queue_;
    std::map<long long, Finger> down_; // fingers the game has seen go down and not up
    std::optional<long long> followed_; // the finger of the latest change
    std::optional<std::pair<long long, long long>> pair_; // two fingers that may pinch
    double pair_from_ = 0, pair_last_ = 0;
    bool pinching_ = false;
    double pinch_threshold_ = 40;
};

} // namespace rt
