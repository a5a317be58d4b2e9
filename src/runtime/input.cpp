#include "runtime/input.h"

#include <cmath>

namespace rt {

namespace {
using Kind = InputEvent::Kind;
bool is_button(Kind k) { return k == Kind::PointerDown || k == Kind::PointerUp; }
bool is_pointer(Kind k) { return is_button(k) || k == Kind::PointerMove; }
// After a pinch has started, each further change of this share of the threshold is reported.
constexpr double pinch_step_share = 0.25;
} // namespace

std::optional<InputEvent> decode_input(int kind, double x, double y, long long finger) {
    if (kind < 0 || kind > static_cast<int>(Kind::Key)) return std::nullopt;
    InputEvent e{static_cast<Kind>(kind), x, y, finger};
    if (e.kind == Kind::Key) {
        if (!(x >= 0 && x < static_cast<double>(Key::Count))) return std::nullopt;
        e = {Kind::Key, 0, 0, key_finger, static_cast<Key>(static_cast<int>(x))};
    }
    return e;
}

void InputQueue::latch(PointerState& p, std::vector<Kind>& pinches, const KeyExpander& expand) {
    p.pressed = false;
    p.released = false;
    p.developer_toggle = false;
    pinches.clear();
    bool changed = false;
    while (!queue_.empty()) {
        const InputEvent e = queue_.front();
        if (e.kind == Kind::Key) {
            if (changed) break; // resolved against the frame that shows this change
            queue_.pop_front();
            if (expand) {
                const std::vector<InputEvent> events = expand(e.key);
                queue_.insert(queue_.begin(), events.begin(), events.end());
            }
            continue;
        }
        if (is_button(e.kind)) {
            if (changed) break;
            changed = true;
        }
        queue_.pop_front();
        apply(e, p, pinches);
    }
}

// A finger's moves drive the pointer while it made the latest change, or while no other finger is down.
bool InputQueue::follows(long long finger) const {
    if (followed_ == finger) return true;
    for (const auto& [id, f] : down_)
        if (id != finger) return false;
    return true;
}

void InputQueue::apply(const InputEvent& e, PointerState& p, std::vector<Kind>& pinches) {
    if (is_pointer(e.kind)) p.by_keys = e.finger == key_finger;
    auto place = [&](double x, double y) {
        p.px = x;
        p.py = y;
    };
    const auto it = down_.find(e.finger);
    switch (e.kind) {
    case Kind::PointerMove:
        if (it != down_.end()) {
            it->second.x = e.x;
            it->second.y = e.y;
            track_pinch(pinches);
        }
        if (follows(e.finger)) {
            place(e.x, e.y);
            if (it != down_.end()) followed_ = e.finger;
        }
        break;
    case Kind::PointerDown:
        if (it != down_.end()) { // already down: nothing new for the game
            if (follows(e.finger)) place(e.x, e.y);
            break;
        }
        down_[e.finger] = {e.x, e.y};
        followed_ = e.finger;
        p.held = true;
        p.pressed = true;
        place(e.x, e.y);
        if (!pair_ && down_.size() == 2 && !down_.count(key_finger)) {
            const auto a = down_.begin(), b = std::next(a);
            pair_ = {a->first, b->first};
            pair_from_ = pair_last_ = std::hypot(a->second.x - b->second.x, a->second.y - b->second.y);
        }
        break;
    case Kind::PointerUp: {
        if (it == down_.end()) { // a release of a press the game never saw is no release
            if (follows(e.finger)) place(e.x, e.y);
            break;
        }
        const bool pinched = it->second.pinching;
        down_.erase(it);
        followed_ = e.finger;
        p.held = !down_.empty();
        p.released = true;
        if (pinched) place(-1, -1); // a pinch is no tap: it lets go outside every control
        else place(e.x, e.y);
        if (pair_ && (pair_->first == e.finger || pair_->second == e.finger)) {
            pair_.reset();
            if (pinching_) pinches.push_back(Kind::PinchEnd);
            pinching_ = false;
        }
        break;
    }
    case Kind::DeveloperToggle: p.developer_toggle = true; break;
    default: pinches.push_back(e.kind); break;
    }
}

// Two fingers become a pinch once their distance has changed by the threshold; then
// each further step is reported as pinching in or out.
void InputQueue::track_pinch(std::vector<Kind>& pinches) {
    if (!pair_) return;
    const Finger& a = down_.at(pair_->first);
    const Finger& b = down_.at(pair_->second);
    const double d = std::hypot(a.x - b.x, a.y - b.y);
    if (!pinching_) {
        if (std::abs(d - pair_from_) < pinch_threshold_) return;
        pinching_ = true;
        down_.at(pair_->first).pinching = down_.at(pair_->second).pinching = true;
        pinches.push_back(Kind::PinchStart);
    } else if (std::abs(d - pair_last_) < pinch_threshold_ * pinch_step_share) {
        return;
    }
    pinches.push_back(d > pair_last_ ? Kind::PinchOut : Kind::PinchIn);
    pair_last_ = d;
}

} // namespace rt
