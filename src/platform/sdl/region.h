#pragma once
// The pixels a frame repaints, as few disjoint boxes: painting a box's union
// by bounding boxes would repaint, around clouds that overlap, much that did
// not change.
#include <vector>

#include "platform/common/damage.h"

namespace sdl {

// The union of the boxes within bounds, as disjoint boxes: cut into bands at
// every top and bottom edge, each band's spans merged, and bands of the same
// spans one above the other joined again.
std::vector<Box> disjoint_union(const std::vector<Box>& boxes, const Box& bounds);

} // namespace sdl
