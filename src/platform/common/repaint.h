#pragma once
// Per frame, what a target that keeps its pixels between frames (a browser
// canvas, a software window surface) has to repaint: nothing when the draw list
// is unchanged, a few boxes when little changed, everything on the first
// frame, after a size change, when most of the picture changed or after
// invalidate().
#include <vector>

#include "platform/common/damage.h"
#include "platform/common/item_box.h"

namespace damage {

enum class Repaint { Nothing, Boxes, All };

class RepaintPlanner {
public:
    // Marks the frame (output = canvas pixels x k) and compares it with the last.
    Repaint plan(const rt::DrawList& list, double k, const rt::AssetTable& assets, const MeasureText& measure);
    // The boxes to repaint, after plan() said Boxes.
    const std::vector<Box>& boxes() const { return boxes_; }
    // This frame's marks, one per draw item.
    const std::vector<Mark>& marks() const { return marks_; }
    // The next plan() repaints everything (the target lost its pixels).
    void invalidate() { valid_ = false; }

private:
    std::vector<Mark> marks_, last_;
    std::vector<Box> boxes_;
    double k_ = 0, w_ = 0, h_ = 0;
    bool valid_ = false;
};

} // namespace damage
