/*
 * Turns keys into taps and focus moves on a list of control boxes. Controls::add collects the
 * boxes, label then finds their captions among the drawn texts, and resolve_key picks a box by
 * kind, caption, slot or focus. Its answer carries an index into the list it was given, so it is
 * valid only for that list.
 */
#include "runtime/keys.h"

#include <algorithm>

namespace rt {

namespace {

// The pass counts too, since scene and GUI coordinates are in different units.
bool same_place(const ControlBox& a, const ControlBox& b) {
    return a.pass == b.pass && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

std::optional<std::size_t> find(const std::vector<ControlBox>& boxes, auto&& pred) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (pred(boxes[i])) return i;
    return std::nullopt;
}

std::optional<std::size_t> keypad(const std::vector<ControlBox>& boxes, std::string_view label) {
    return find(boxes, [&](const ControlBox& b) { return b.kind == Control::Keypad && b.label == label; });
}

std::optional<std::size_t> offer(const std::vector<ControlBox>& boxes, int slot,
                                 const std::function<int(const ControlBox&)>& slot_of) {
    // The kind is tested first, so slot_of is called for Offer boxes only.
    return find(boxes, [&](const ControlBox& b) { return b.kind == Control::Offer && slot_of(b) == slot; });
}

bool has(const std::vector<ControlBox>& boxes, Control kind) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const ControlBox& b) { return b.kind == kind; });
}

// The next focusable control after `from` (or before it), wrapping; the first (last) when nothing has focus.
std::optional<std::size_t> step_focus(const std::vector<ControlBox>& boxes, std::optional<std::size_t> from,
                                      bool forward) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].kind == Control::Button) order.push_back(i);
    if (order.empty()) return std::nullopt;
    // Focus on a box that is not a Button is not found here and counts as no focus.
    const auto at = from ? std::find(order.begin(), order.end(), *from) : order.end();
    if (at == order.end()) return forward ? order.front() : order.back();
    const std::size_t k = static_cast<std::size_t>(at - order.begin());
    // With buttons at 1, 4 and 6, going forward from 6 gives (2 + 1) % 3 = 0, so box 1. Going back
    // from 1 gives (0 + 3 - 1) % 3 = 2, so box 6; adding the size first keeps the unsigned value
    // from dropping below zero.
    return order[forward ? (k + 1) % order.size() : (k + order.size() - 1) % order.size()];
}

// A failed lookup becomes the default KeyAction, so callers can pass results straight in.
KeyAction tap(std::optional<std::size_t> i) {
    return i ? KeyAction{KeyAction::What::Tap, *i} : KeyAction{};
}
KeyAction focus(std::optional<std::size_t> i) {
    return i ? KeyAction{KeyAction::What::Focus, *i} : KeyAction{};
}

} // namespace

void Controls::add(ControlBox box) {
    for (const ControlBox& b : boxes_)
        if (same_place(b, box)) return; // e.g. a highlight drawn over a selected option
    boxes_.push_back(std::move(box));
}

void Controls::label(const DrawList& drawn, const std::function<bool(std::string_view)>& is_back) {
    for (ControlBox& b : boxes_) {
        // Starts at the box's first_item, so texts drawn earlier are passed over; the first
        // non-empty text anchored inside the box, edges included, becomes its label.
        for (std::size_t i = b.first_item; b.label.empty() && i < drawn.items.size(); ++i) {
            const DrawItem& item = drawn.items[i];
            const auto* t = std::get_if<TextCmd>(&item.cmd);
            if (t && item.pass == b.pass && t->x >= b.x1 && t->x <= b.x2 && t->y >= b.y1 && t->y <= b.y2)
                b.label = t->text;
        }
        b.back = b.kind == Control::Button && is_back && is_back(b.label);
    }
}

KeyAction resolve_key(Key key, const std::vector<ControlBox>& boxes, std::optional<std::size_t> focused,
                      const std::function<int(const ControlBox&)>& slot_of) {
    const int k = static_cast<int>(key);
    // Relies on D0 to D9 having the values 0 to 9. D2 looks for the keypad label "2" and, failing
    // that, taps the offer in slot 1; D0 has no offer to fall back on.
    if (key >= Key::D0 && key <= Key::D9) {
        if (const auto i = keypad(boxes, std::string(1, static_cast<char>('0' + k)))) return tap(i);
        return k >= 1 && k <= 3 ? tap(offer(boxes, k - 1, slot_of)) : KeyAction{};
    }
    switch (key) {
    case Key::Backspace: return tap(keypad(boxes, "<"));
    // The focused index is passed on unchecked, so it must belong to this list.
    case Key::Enter: return focused ? tap(focused) : tap(keypad(boxes, ">"));
    case Key::Escape: {
        // An End control takes precedence over a back button.
        if (const auto end = find(boxes, [](const ControlBox& b) { return b.kind == Control::End; })) return tap(end);
        return tap(find(boxes, [](const ControlBox& b) { return b.back; }));
    }
    case Key::Left: return tap(offer(boxes, 0, slot_of));
    case Key::Right: return tap(offer(boxes, 2, slot_of));
    case Key::Down:
        // While offers are shown, Down does not move the focus, even if none has slot 1.
        if (has(boxes, Control::Offer)) return tap(offer(boxes, 1, slot_of));
        return focus(step_focus(boxes, focused, true));
    case Key::Tab: return focus(step_focus(boxes, focused, true));
    case Key::Up:
    case Key::BackTab: return focus(step_focus(boxes, focused, false));
    default: return {};
    }
}

} // namespace rt
