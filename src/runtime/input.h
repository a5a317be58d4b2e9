#pragma once
// Pointer and pinch input. Hosts queue events in canvas pixels; each frame the
// runtime latches them, applying at most one down/up change per frame so a
// quick tap between two frames or two taps in a row are never merged or lost.
#include <deque>
#include <vector>

namespace rt {

struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, PinchStart, PinchIn, PinchOut, PinchEnd, DeveloperToggle };
    Kind kind = Kind::PointerMove;
    double x = 0, y = 0; // canvas pixels (pointer events only)
};

// The first pointer as one frame sees it.
struct PointerState {
    double px = 0, py = 0;   // canvas pixels
    double gui_x = 0, gui_y = 0;
    double scene_x = 0, scene_y = 0;
    bool pressed = false;  // went down in this frame
    bool held = false;     // is down
    bool released = false; // went up in this frame
    bool developer_toggle = false; // a developer's overlay key went down in this frame
};

class InputQueue {
public:
    // Adds an event; it is applied in a coming frame.
    void push(const InputEvent& e) { queue_.push_back(e); }
    // Applies this frame's share of the queue: moves up to and including the
    // first down/up change, then further moves until the next change.
    void latch(PointerState& p, std::vector<InputEvent::Kind>& pinches);
    bool empty() const { return queue_.empty(); }

private:
    std::deque<InputEvent> queue_;
};

} // namespace rt
