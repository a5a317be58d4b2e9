/*
 * Collects the pixels that differ between two frames as half-open column spans per row, then
 * paints those spans again. step_changes() compares two step lists and feeds a RowDamage with
 * spans tagged by step index, along with the unchanged fills that may hide them. finish() cuts
 * away what is hidden and packs the rest into one array with a start index per row, which row(),
 * within_parts() and repaint_rows() read. Call reset(), add, call finish() once, then read:
 * finish() counts on top of the zeros reset() leaves in start_.
 */
#include "platform/sdl/row_damage.h"

#include <SDL.h>
#include <algorithm>
#include <bit>

#include "platform/sdl/blend.h"

namespace sdl {

void RowDamage::reset(const Box& bounds) {
    bounds_ = bounds;
    added_.clear();
    covers_.clear();
    order_ = 0;
    spans_.clear();
    // One entry more than there are rows, so row r can end at start_[r + 1]; empty bounds leave a
    // single 0, which means no rows.
    start_.assign(bounds.empty() ? 1 : static_cast<std::size_t>(bounds.y1 - bounds.y0) + 1, 0);
}

void RowDamage::add_row(int y, int x0, int x1) {
    // Later code indexes per-row arrays with y - bounds_.y0 unchecked, so rows outside the bounds
    // must stop here.
    if (y < bounds_.y0 || y >= bounds_.y1) return;
    x0 = std::max(x0, bounds_.x0), x1 = std::min(x1, bounds_.x1);
    if (x1 > x0) added_.push_back({y, x0, x1, order_});
}

void RowDamage::occlude(const Box& b, int order) {
    if (!b.empty()) covers_.push_back({b, order});
}

void RowDamage::add_uncovered(Added a, uint32_t covers) {
    for (; covers; covers &= covers - 1) {
        const Cover& k = covers_[static_cast<std::size_t>(std::countr_zero(covers))];
        // A cover hides just what earlier steps added, and half-open spans that merely touch it do
        // not overlap.
        if (k.order <= a.order || a.x1 <= k.box.x0 || k.box.x1 <= a.x0) continue;
        if (a.x0 < k.box.x0) add_uncovered({a.y, a.x0, k.box.x0, a.order}, covers & (covers - 1));
        if (k.box.x1 >= a.x1) return;
        a.x0 = k.box.x1;
    }
    shown_.push_back(a);
}

// Needs at least one added span, which finish() checks first.
void RowDamage::leave_out_covered() {
    // A cover under every added span hides none of them (the background).
    int lowest = added_.front().order;
    for (const Added& a : added_) lowest = std::min(lowest, a.order);
    std::erase_if(covers_, [lowest](const Cover& c) { return c.order <= lowest; });
    if (covers_.empty()) return;
    // Dropping a cover costs some needless painting but never loses a changed pixel, so the
    // smaller ones can go.
    if (covers_.size() > 32) { // the largest, as one bit each per row
        std::partial_sort(covers_.begin(), covers_.begin() + 32, covers_.end(),
                          [](const Cover& a, const Cover& b) { return a.box.area() > b.box.area(); });
        covers_.resize(32);
    }
    row_covers_.assign(start_.size() - 1, 0);
    // Bit c stands for covers_[c], so covers_ must keep its order from here until add_uncovered()
    // has run.
    for (std::size_t c = 0; c < covers_.size(); ++c)
        for (int y = std::max(covers_[c].box.y0, bounds_.y0); y < std::min(covers_[c].box.y1, bounds_.y1); ++y)
            row_covers_[static_cast<std::size_t>(y - bounds_.y0)] |= 1u << c;
    // Spans on rows no cover crosses stay in place; the parts of the others
    // that show are added after them (the order of spans does not matter).
    shown_.clear();
    std::size_t kept = 0;
    for (const Added& a : added_) {
        if (const uint32_t covers = row_covers_[static_cast<std::size_t>(a.y - bounds_.y0)]) add_uncovered(a, covers);
        else added_[kept++] = a;
    }
    added_.resize(kept);
    added_.insert(added_.end(), shown_.begin(), shown_.end());
}

void RowDamage::add(const Box& b) {
    for (int y = std::max(b.y0, bounds_.y0); y < std::min(b.y1, bounds_.y1); ++y) add_row(y, b.x0, b.x1);
}

long long RowDamage::finish() {
    // Spans sorted into their rows by counting (start_ holds each row's count,
    // then where it begins), then each row's few spans sorted and merged.
    const std::size_t rows = start_.size() - 1;
    if (!covers_.empty() && !added_.empty()) leave_out_covered();
    // Counted one slot up, so the running sum leaves each row's beginning in its own slot: rows of
    // 2, 0 and 3 spans give 0, 2, 0, 3 and then 0, 2, 2, 5.
    for (const Added& a : added_) ++start_[static_cast<std::size_t>(a.y - bounds_.y0) + 1];
    for (std::size_t r = 0; r < rows; ++r) start_[r + 1] += start_[r];
    // The write positions advance as spans are placed, so they are a copy; start_ is still needed
    // to find each row.
    at_.assign(start_.begin(), start_.end() - 1);
    std::vector<Span>& sorted = by_row_;
    sorted.resize(added_.size());
    for (const Added& a : added_) sorted[at_[static_cast<std::size_t>(a.y - bounds_.y0)]++] = {a.x0, a.x1};
    spans_.clear();
    spans_.reserve(sorted.size());
    long long area = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        const auto b = sorted.begin() + start_[r], e = sorted.begin() + start_[r + 1];
        // From here start_[r] points into spans_ instead of by_row_. Both ends of this row are
        // already read, and start_[r + 1] keeps its old value for the next turn.
        start_[r] = static_cast<uint32_t>(spans_.size());
        if (e - b > 1) std::sort(b, e);
        for (auto s = b; s != e; ++s) {
            // The size test keeps a row from merging into the previous row's last span. Touching
            // spans join too: 0..5 and 5..9 become 0..9.
            if (spans_.size() > start_[r] && s->first <= spans_.back().second)
                spans_.back().second = std::max(spans_.back().second, s->second);
            else spans_.push_back(*s);
        }
        for (std::size_t i = start_[r]; i < spans_.size(); ++i) area += spans_[i].second - spans_[i].first;
    }
    start_[rows] = static_cast<uint32_t>(spans_.size());
    return area;
}

void RowDamage::within_parts(const Box& b, std::vector<Box>& out) const {
    std::vector<Box> parts; // one per span, then merged where their columns meet
    for (int y = std::max(b.y0, bounds_.y0); y < std::min(b.y1, bounds_.y1); ++y)
        for (const auto& [x0, x1] : row(y)) {
            const int a = std::max(x0, b.x0), e = std::min(x1, b.x1);
            if (a < e) parts.push_back({a, y, e, y + 1});
        }
    std::sort(parts.begin(), parts.end(), [](const Box& p, const Box& q) { return p.x0 < q.x0; });
    // Boxes the caller already had in out are not merged with the new ones.
    const std::size_t first = out.size();
    for (const Box& p : parts) {
        // Rows are ignored here: columns 0..10 on row 1 and 8..20 on row 5 become one box over
        // rows 1 to 5. Sorted by left edge, a part can meet just the last box.
        if (out.size() == first || p.x0 > out.back().x1) out.push_back(p);
        else out.back() = unite(out.back(), p);
    }
}

namespace {

using Kind = DirectStep::Kind;

// Every pixel the step may have touched.
void add_whole(const DirectStep& s, RowDamage& damage) {
    switch (s.kind) {
    case Kind::none: return;
    case Kind::fill:
    case Kind::blend: damage.add({s.x, s.y, s.x + s.w, s.y + s.h}); return;
    case Kind::other: damage.add(s.mark.box); return;
    }
}

// The same picture at the same opacity and height, moved by dx: per row, the
// pixels where its old and new source pixel are not both clear nor both in
// the row's flat run.
void add_moved(const DirectStep& was, const DirectStep& is, RowDamage& damage) {
    const int dx = is.x - was.x;
    if (dx == 0) return;
    // With x going from 10 to 14, a row drawn in 0..50 and flat in 5..45 can change within 10..64;
    // 19..55 is flat in both places, so 10..19 and 55..64 are added.
    const int lo = std::min(was.x, is.x), hi = std::max(was.x, is.x);
    const CachedTexture& t = *is.picture;
    for (int py = 0; py < t.h; ++py) {
        const RowSpan& s = t.spans[static_cast<std::size_t>(py)];
        if (s.x1 <= s.x0) continue;
        const RowSpan& f = t.flats[static_cast<std::size_t>(py)];
        const int y = is.y + py, x0 = lo + s.x0, x1 = hi + s.x1;
        const int keep0 = hi + f.x0, keep1 = lo + f.x1; // both pixels in the flat run
        // A move as long as the flat run or longer leaves no column flat in both places, so the
        // whole stretch is added.
        if (keep1 > keep0) {
            damage.add_row(y, x0, keep0);
            damage.add_row(y, keep1, x1);
        } else {
            damage.add_row(y, x0, x1);
        }
    }
}

} // namespace

void step_changes(const std::vector<DirectStep>& before, const std::vector<DirectStep>& now, RowDamage& damage) {
    const std::size_t n = std::min(before.size(), now.size());
    for (std::size_t i = 0; i < n; ++i) {
        const DirectStep& a = before[i];
        const DirectStep& b = now[i];
        // Must come before this step's spans are added, as add_row() stamps them with the current
        // order.
        damage.set_order(static_cast<int>(i));
        if (a.kind == b.kind) {
            switch (a.kind) {
            case Kind::none: continue;
            case Kind::fill:
                if (a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.pixel == b.pixel) {
                    damage.occlude({b.x, b.y, b.x + b.w, b.y + b.h}, static_cast<int>(i));
                    continue;
                }
                break;
            case Kind::other:
                if (a.mark == b.mark) continue;
                break;
            case Kind::blend:
                // The serial names the pixels, so only the new picture is read.
                if (a.serial == b.serial && a.opacity == b.opacity && a.y == b.y) {
                    add_moved(a, b, damage);
                    continue;
                }
                break;
            }
        }
        // The old place must be repainted to uncover what lies beneath, the new one to show the
        // step.
        add_whole(a, damage);
        add_whole(b, damage);
    }
    // Steps present in just one of the frames have nothing to compare with and count whole.
    for (std::size_t i = n; i < std::max(before.size(), now.size()); ++i) {
        damage.set_order(static_cast<int>(i));
        if (i < before.size()) add_whole(before[i], damage);
        if (i < now.size()) add_whole(now[i], damage);
    }
}

void repaint_rows(SDL_Surface* target, int ox, int oy, const std::vector<DirectStep>& steps, const RowDamage& damage) {
    // Step by step over the rows it covers: each pixel still sees the steps in order.
    const Box& b = damage.bounds();
    // pitch is in bytes, so the row is found on a byte pointer and ox is added after the cast, in
    // 32-bit pixels.
    auto out_row = [&](int y) {
        return reinterpret_cast<uint32_t*>(static_cast<Uint8*>(target->pixels) +
                                           static_cast<std::ptrdiff_t>(oy + y) * target->pitch) + ox;
    };
    // Unchanged steps are painted too, since a blend needs everything beneath it rebuilt within
    // the span. The steps must be the current frame's, because their picture pointers are
    // followed.
    for (const DirectStep& s : steps) {
        if (s.kind != Kind::fill && s.kind != Kind::blend) continue;
        // Clamped to the bounds, as row() does not check y.
        const int y0 = std::max(s.y, b.y0), y1 = std::min(s.y + s.h, b.y1);
        for (int y = y0; y < y1; ++y) {
            const auto spans = damage.row(y);
            if (spans.empty()) continue;
            uint32_t* out = out_row(y);
            if (s.kind == Kind::fill) {
                for (const auto& [x0, x1] : spans) {
                    const int a = std::max(x0, s.x), e = std::min(x1, s.x + s.w);
                    if (a < e) fill_row(out + a, s.pixel, e - a);
                }
                continue;
            }
            const int py = y - s.y;
            const RowSpan& r = s.picture->spans[static_cast<std::size_t>(py)];
            const int p0 = s.x + r.x0, p1 = s.x + r.x1;
            if (p1 <= p0) continue;
            const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(s.picture->pixels->pixels) +
                                                                 static_cast<std::ptrdiff_t>(py) * s.picture->pixels->pitch);
            for (const auto& [x0, x1] : spans) {
                // Spans are sorted by column, so the later ones start past the picture's row as
                // well.
                if (x0 >= p1) break;
                const int a = std::max(x0, p0), e = std::min(x1, p1);
                // For a picture at x 10 whose row holds 2..30, damage 5..20 is cut to 12..20 and
                // reads 8 pixels from source column 2.
                if (a < e) blend_row(out + a, src + (a - s.x), e - a, s.opacity);
            }
        }
    }
}

} // namespace sdl
