// The frame-level half of the renderer: the letterbox bars, and which parts
// of a retained target to draw again (every item's box compared with the last
// frame's; on a software target, what each item drew, row by row). The
// drawing of each command is in renderer.cpp.
#include <SDL.h>

#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

#include "platform/common/item_box.h"
#include "platform/sdl/direct_draw.h"
#include "platform/sdl/fit.h"
#include "platform/sdl/region.h"
#include "platform/sdl/renderer.h"

namespace sdl {

bool Renderer::draw_frame(const rt::DrawList& list, int out_w, int out_h, bool retained) {
    set_clip(std::nullopt);
    const SDL_Rect all{0, 0, out_w, out_h};
    set_viewport(all);
    auto black = [&](const SDL_Rect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        if (target_) {
            SDL_RenderFlush(r_);
            direct_fill(target_, all, r, rt::c_black);
            return;
        }
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderFillRect(r_, &r);
    };
    if (list.canvas_width <= 0 || list.canvas_height <= 0) {
        black(all);
        invalidate();
        return true;
    }
    const Letterbox lb = letterbox(list.canvas_width, list.canvas_height, out_w, out_h);
    const SDL_Rect port{static_cast<int>(lb.ox), static_cast<int>(lb.oy), px(list.canvas_width * lb.k),
                        px(list.canvas_height * lb.k)};
    // A retained output keeps its bars; they are painted with every full
    // picture, and so is a picture whose output changed size (a window made
    // a little wider keeps its scale, but its picture moves or its bar grows).
    if (out_w != last_out_.w || out_h != last_out_.h) {
        invalidate();
        last_out_ = {out_w, out_h};
    }
    const bool whole = !retained || lb.k != last_k_ || list.canvas_width != last_w_ || list.canvas_height != last_h_;
    if (whole) {
        black({0, 0, out_w, port.y});
        black({0, port.y + port.h, out_w, out_h - port.y - port.h});
        black({0, port.y, port.x, port.h});
        black({port.x + port.w, port.y, out_w - port.x - port.w, port.h});
    }
    set_viewport(port);
    if (!retained) {
        draw(list, lb.k);
        return true;
    }
    return draw_changes(list, lb.k);
}

namespace {
using damage::pass_scale;

// Calls f(i) for each item a frame draws from `first` on: while the canvas is
// still one colour (the covering fill's, when `covered`), opaque fills of that
// colour change nothing and are left out (the background is filled once per
// coordinate system).
template <class F>
void for_each_drawn(const rt::DrawList& list, std::size_t first, bool covered, F&& f) {
    bool uniform = covered;
    const rt::Color fill = covered ? std::get<rt::RectCmd>(list.items[first].cmd).color : rt::c_black;
    for (std::size_t i = first; i < list.items.size(); ++i) {
        if (uniform && i != first) {
            const auto* r = std::get_if<rt::RectCmd>(&list.items[i].cmd);
            if (r && r->alpha >= 1 && r->color == fill) continue;
            uniform = false;
        }
        f(i);
    }
}

// Share of the output beyond which repainting everything is cheaper.
constexpr double full_repaint_share = 0.6;
// Most boxes repainted one by one in a frame; beyond, they are merged into
// fewer, larger ones (each box costs a pass over the draw list).
constexpr std::size_t max_boxes = 48;
} // namespace

void Renderer::draw(const rt::DrawList& list, double k) { draw_items(list, k, nullptr); }

bool Renderer::draw_changes(const rt::DrawList& list, double k) {
    std::vector<Mark> marks;
    marks.reserve(list.items.size());
    for (const rt::DrawItem& item : list.items)
        marks.push_back({item_hash(item), box_of(item, pass_scale(list, item, k))});
    const Box all{0, 0, px(list.canvas_width * k), px(list.canvas_height * k)};
    const bool same_frame = k == last_k_ && list.canvas_width == last_w_ && list.canvas_height == last_h_;
    // On a software target, what each item draws is compared as drawn; not
    // when the cache dropped a picture meanwhile (one the steps may point at).
    std::vector<DirectStep> steps;
    const std::size_t dropped = cache_.dropped();
    if (target_) steps = record(list, k, marks);
    if (same_frame && target_ && cache_.dropped() == dropped && !last_steps_.empty() &&
        steps.size() == last_steps_.size()) {
        std::vector<Mark> before = std::exchange(last_marks_, marks); // drawing reads this frame's boxes
        bool drawn = false;
        if (repaint_steps(list, k, steps, drawn)) {
            last_steps_ = std::move(steps);
            return drawn;
        }
        last_marks_ = std::move(before);
    }
    std::vector<Box> boxes;
    if (same_frame) {
        std::vector<Box> changed = changed_boxes(last_marks_, marks);
        boxes = disjoint_union(changed, all);
        if (boxes.size() > max_boxes) boxes = merge_boxes(std::move(changed), all, max_boxes);
    }
    last_marks_ = std::move(marks);
    last_steps_ = std::move(steps);
    last_k_ = k, last_w_ = list.canvas_width, last_h_ = list.canvas_height;

    long long area = 0;
    for (const Box& b : boxes) area += b.area();
    if (!same_frame || static_cast<double>(area) > full_repaint_share * static_cast<double>(all.area())) {
        draw_items(list, k, nullptr);
        return true;
    }
    for (const Box& b : boxes) {
        set_clip(b);
        draw_items(list, k, &b);
    }
    set_clip(std::nullopt);
    return !boxes.empty();
}

bool Renderer::repaint_steps(const rt::DrawList& list, double k, const std::vector<DirectStep>& steps, bool& drawn) {
    bool covered = false;
    first_drawn(list, k, covered);
    if (!covered) return false;
    // The viewport's pixels that are on the target.
    const Box all{0, 0, px(list.canvas_width * k), px(list.canvas_height * k)};
    const Box on{std::max(all.x0, -port_.x), std::max(all.y0, -port_.y), std::min(all.x1, target_->w - port_.x),
                 std::min(all.y1, target_->h - port_.y)};
    rows_.reset(on);
    step_changes(last_steps_, steps, rows_);
    const long long area = rows_.finish();
    if (static_cast<double>(area) > full_repaint_share * static_cast<double>(all.area())) {
        draw_items(list, k, nullptr);
        drawn = true;
        return true;
    }
    drawn = area > 0;
    if (!drawn) return true;
    SDL_RenderFlush(r_);
    repaint_rows(target_, port_.x, port_.y, steps, rows_);
    // What SDL draws itself is repainted where the damage meets it, all items in those boxes.
    std::vector<Box> boxes;
    for (const DirectStep& s : steps)
        if (s.kind == DirectStep::Kind::other) rows_.within_parts(s.mark.box, boxes);
    for (const Box& b : disjoint_union(boxes, on)) {
        set_clip(b);
        draw_items(list, k, &b);
    }
    set_clip(std::nullopt);
    return true;
}

std::vector<DirectStep> Renderer::record(const rt::DrawList& list, double k, const std::vector<Mark>& marks) {
    std::vector<DirectStep> steps(list.items.size());
    bool covered = false;
    const std::size_t first = first_drawn(list, k, covered);
    for_each_drawn(list, first, covered, [&](std::size_t i) {
        steps[i].mark = marks[i];
        record_ = &steps[i];
        visit(list.items[i], pass_scale(list, list.items[i], k));
        record_ = nullptr;
    });
    return steps;
}

std::size_t Renderer::first_drawn(const rt::DrawList& list, double k, bool& covered) const {
    const int out_w = px(list.canvas_width * k), out_h = px(list.canvas_height * k);
    std::size_t first = 0;
    covered = false;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const auto* r = std::get_if<rt::RectCmd>(&list.items[i].cmd);
        if (!r || r->alpha < 1) continue;
        const double s = pass_scale(list, list.items[i], k);
        if (px(std::min(r->x1, r->x2) * s) <= 0 && px(std::min(r->y1, r->y2) * s) <= 0 &&
            px(std::max(r->x1, r->x2) * s) >= out_w && px(std::max(r->y1, r->y2) * s) >= out_h) {
            first = i;
            covered = true;
        }
    }
    return first;
}

void Renderer::draw_items(const rt::DrawList& list, double k, const Box* clip) {
    // Full-screen fills are the dearest commands in software; draw only from the
    // last one that hides everything before it (the background fill, usually).
    const int out_w = px(list.canvas_width * k), out_h = px(list.canvas_height * k);
    bool covered = false;
    const std::size_t first = first_drawn(list, k, covered);
    if (!covered) {
        const Box all = clip ? *clip : Box{0, 0, out_w, out_h};
        rect(rt::RectCmd{static_cast<double>(all.x0), static_cast<double>(all.y0), static_cast<double>(all.x1),
                         static_cast<double>(all.y1), rt::c_black, 1},
             1.0);
    }
    for_each_drawn(list, first, covered, [&](std::size_t i) {
        if (clip && !last_marks_[i].box.meets(*clip)) return;
        visit(list.items[i], pass_scale(list, list.items[i], k));
    });
}

// The pixels an item can touch, measured as the browser's damage tracking measures them.
Box Renderer::box_of(const rt::DrawItem& item, double s) {
    return damage::item_box(item, s, assets_,
                            [this](rt::FontId font, std::string_view text) { return fonts_.measure(font, text); });
}

} // namespace sdl
