#include "runtime/input.h"

namespace rt {

namespace {
bool is_button(InputEvent::Kind k) {
    return k == InputEvent::Kind::PointerDown || k == InputEvent::Kind::PointerUp;
}
bool is_pointer(InputEvent::Kind k) { return is_button(k) || k == InputEvent::Kind::PointerMove; }
} // namespace

void InputQueue::latch(PointerState& p, std::vector<InputEvent::Kind>& pinches) {
    p.pressed = false;
    p.released = false;
    p.developer_toggle = false;
    pinches.clear();
    bool changed = false;
    while (!queue_.empty()) {
        const InputEvent e = queue_.front();
        if (is_button(e.kind)) {
            if (changed) break;
            changed = true;
        }
        queue_.pop_front();
        if (is_pointer(e.kind)) {
            p.px = e.x;
            p.py = e.y;
        }
        switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            if (!p.held) {
                p.held = true;
                p.pressed = true;
            }
            break;
        case InputEvent::Kind::PointerUp:
            if (p.held) {
                p.held = false;
                p.released = true;
            }
            break;
        case InputEvent::Kind::PointerMove: break;
        case InputEvent::Kind::DeveloperToggle: p.developer_toggle = true; break;
        default: pinches.push_back(e.kind); break;
        }
    }
}

} // namespace rt
