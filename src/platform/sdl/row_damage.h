#pragma once
// Repainting a software target row by row, where a frame is drawn only by
// opaque fills and pictures blended at their own size: what each item drew is
// kept as a drawing step, two frames' steps are compared, and only the pixels
// whose result can differ are painted again, each row's spans in draw order.
// A picture moved sideways dirties just the ends of its rows, where its old
// and new pixels are not both in the row's run of one value (a cloud's flat
// body stays as it was). Steps SDL draws itself are left to the caller.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/common/damage.h"
#include "platform/sdl/texture_cache.h"

struct SDL_Surface;

namespace sdl {

// What one draw item put on the target, in viewport pixels.
struct DirectStep {
    enum class Kind { none, fill, blend, other };
    Kind kind = Kind::none;
    int x = 0, y = 0, w = 0, h = 0; // fill: the rectangle; blend: the picture's place and size
    uint32_t pixel = 0;                 // fill: the target pixel
    const CachedTexture* picture = nullptr; // blend: valid only in the frame it was drawn in
    uint64_t serial = 0;                // blend: the picture's serial
    int opacity = 0;                    // blend
    Mark mark;                          // other: what the item is and the box it can touch
};

// Spans of viewport pixels to repaint, row by row. Kept in a few flat arrays
// rather than a list per row: a frame reads them with caches cold (other
// programs ran since the last one), and a heap block per row costs a miss each.
class RowDamage {
public:
    using Span = std::pair<int, int>;
    // Forgets all spans; rows are those of bounds, spans kept within it.
    void reset(const Box& bounds);
    void add(const Box& b);
    void add_row(int y, int x0, int x1);
    // What is added from here on comes from the step numbered `order`.
    void set_order(int order) { order_ = order; }
    // An opaque fill that stayed as it was in step `order`: what earlier steps
    // changed under it does not show, and finish() leaves it out.
    void occlude(const Box& b, int order);
    // Sorts and merges each row's spans; returns how many pixels they hold.
    long long finish();
    const Box& bounds() const { return bounds_; }
    // The merged spans of row y (bounds().y0 <= y < bounds().y1), after finish().
    std::span<const Span> row(int y) const {
        const auto r = static_cast<std::size_t>(y - bounds_.y0);
        return {spans_.data() + start_[r], spans_.data() + start_[r + 1]};
    }
    // Boxes holding every span within b, one per run of columns the spans
    // share (a cloud moved behind a picture: its two ends, not all between).
    void within_parts(const Box& b, std::vector<Box>& out) const;

private:
    struct Added {
        int y, x0, x1, order;
    };
    struct Cover {
        Box box;
        int order;
    };
    // finish(): drops what the covers hide (a cover hides what earlier steps added).
    void leave_out_covered();
    // Adds to shown_ a's parts outside the covers whose bits are set.
    void add_uncovered(Added a, uint32_t covers);
    Box bounds_;
    int order_ = 0;
    std::vector<Added> added_;    // as added, in any order
    std::vector<Cover> covers_;   // unchanged opaque fills
    std::vector<Added> shown_;    // finish(): spans a cover split off
    std::vector<uint32_t> row_covers_; // finish(): per row, a bit for each cover crossing it
    std::vector<Span> spans_;     // merged, row after row
    std::vector<uint32_t> start_; // row r's spans are spans_[start_[r] .. start_[r + 1])
    std::vector<Span> by_row_;    // finish(): the added spans in their rows, before merging
    std::vector<uint32_t> at_;    // finish(): where the next span of each row goes
};

// Adds to damage the pixels that can differ between the frames whose steps are
// given (the same items, one step each, in the same order).
void step_changes(const std::vector<DirectStep>& before, const std::vector<DirectStep>& now, RowDamage& damage);

// Paints the damaged spans of the viewport at (ox, oy) of the target with the
// fills and blends among the steps, in order; other steps are skipped.
void repaint_rows(SDL_Surface* target, int ox, int oy, const std::vector<DirectStep>& steps, const RowDamage& damage);

} // namespace sdl
