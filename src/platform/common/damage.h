#pragma once
// What changed between two frames' draw lists, as a few boxes of output
// pixels, so a target that keeps its pixels (a software window surface, a
// browser canvas) repaints only those. Each draw item gets a mark: a hash of
// its content and the box it can touch. Marks are matched in order, so an item
// that moved, appeared, vanished or changed its place dirties its boxes.
#include <cstdint>
#include <vector>

#include "runtime/draw_list.h"

namespace damage {

// A box of output pixels, x0 <= x < x1, y0 <= y < y1.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    friend bool operator==(const Box&, const Box&) = default;
};

// The smallest box holding both.
Box unite(const Box& a, const Box& b);

struct Mark {
    uint64_t hash = 0;
    Box box;
    friend bool operator==(const Mark&, const Mark&) = default;
};

// Hash of one draw item's whole content (pass, kind, every field, the text).
uint64_t item_hash(const rt::DrawItem& item);

// Boxes of the items that differ between two frames, matched in order.
std::vector<Box> changed_boxes(const std::vector<Mark>& before, const std::vector<Mark>& now);

// Clips the boxes to `bounds` and merges them until at most `limit` remain,
// always joining the pair whose union adds the least area.
std::vector<Box> merge_boxes(std::vector<Box> boxes, const Box& bounds, std::size_t limit);

} // namespace damage

// The desktop renderer names them as its own.
namespace sdl {
using damage::Box;
using damage::changed_boxes;
using damage::item_hash;
using damage::Mark;
using damage::merge_boxes;
using damage::unite;
} // namespace sdl
