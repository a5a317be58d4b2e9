/*
 * Decides per frame whether to repaint nothing, some boxes or everything, by comparing this
 * frame's marks with those of the previous plan() call. It has to be called for each frame drawn,
 * since the boxes describe only the step from the last planned frame.
 */
#include "platform/common/repaint.h"

#include <cmath>

namespace damage {

namespace {
// Share of the output beyond which repainting everything is cheaper.
constexpr double full_repaint_share = 0.6;
// Most boxes repainted one by one in a frame.
constexpr std::size_t max_boxes = 12;

int px(double v) { return static_cast<int>(std::lround(v)); }
} // namespace

Repaint RepaintPlanner::plan(const rt::DrawList& list, double k, const rt::AssetTable& assets,
                             const MeasureText& measure) {
    std::swap(last_, marks_);
    marks_.clear();
    marks_.reserve(list.items.size());
    for (const rt::DrawItem& item : list.items)
        marks_.push_back({item_hash(item), item_box(item, pass_scale(list, item, k), assets, measure)});
    const bool same = valid_ && k == k_ && list.canvas_width == w_ && list.canvas_height == h_;
    valid_ = true;
    k_ = k, w_ = list.canvas_width, h_ = list.canvas_height;
    boxes_.clear();
    // The marks were taken before this return, so the next frame has something to compare with.
    if (!same) return Repaint::All;
    if (marks_ == last_) return Repaint::Nothing;
    const Box all{0, 0, px(list.canvas_width * k), px(list.canvas_height * k)};
    boxes_ = merge_boxes(changed_boxes(last_, marks_), all, max_boxes);
    long long area = 0;
    for (const Box& b : boxes_) area += b.area();
    // Merged boxes do not overlap, so their areas add up without counting a pixel twice.
    if (static_cast<double>(area) > full_repaint_share * static_cast<double>(all.area())) return Repaint::All;
    return boxes_.empty() ? Repaint::Nothing : Repaint::Boxes;
}

} // namespace damage
