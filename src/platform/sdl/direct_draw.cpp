/*
 * Writes fills and blended pictures straight into the 32-bit pixels of an SDL surface. Both
 * drawing functions first cut their rectangle to the clip and the surface, then hand each
 * remaining row to the row routines of blend.h. The span functions scan a picture beforehand, so
 * that direct_blend can skip the clear ends of its rows. Callers must have checked the target with
 * drawable_directly, since nothing here locks it or tests its format again.
 */
#include "platform/sdl/direct_draw.h"

#include <SDL.h>
#include <algorithm>

#include "platform/sdl/blend.h"

namespace sdl {

namespace {

// The part of r inside clip and inside the surface.
SDL_Rect clipped(const SDL_Surface* s, const SDL_Rect& clip, const SDL_Rect& r) {
    const SDL_Rect bounds{0, 0, s->w, s->h};
    SDL_Rect a{}, b{};
    if (!SDL_IntersectRect(&bounds, &clip, &a) || !SDL_IntersectRect(&a, &r, &b)) return {0, 0, 0, 0};
    return b;
}

Uint32* row(SDL_Surface* s, int y) {
    // The pitch counts bytes and may include padding, so the row is found on a byte pointer before
    // the cast.
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
}

const Uint32* row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
}

} // namespace

bool drawable_directly(const SDL_Surface* s) {
    if (!s || !s->pixels || SDL_MUSTLOCK(s)) return false;
    return s->format->format == SDL_PIXELFORMAT_RGB888 || s->format->format == SDL_PIXELFORMAT_ARGB8888;
}

void direct_fill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& r, rt::Color c) {
    const SDL_Rect d = clipped(target, clip, r);
    if (d.w <= 0 || d.h <= 0) return;
    const Uint32 pixel = SDL_MapRGBA(target->format, c.r, c.g, c.b, 255);
    for (int y = d.y; y < d.y + d.h; ++y) fill_row(row(target, y) + d.x, pixel, d.w);
}

std::vector<RowSpan> painted_spans(const SDL_Surface* picture) {
    std::vector<RowSpan> out(static_cast<std::size_t>(picture->h));
    for (int y = 0; y < picture->h; ++y) {
        const Uint32* p = row(picture, y);
        // Alphas 0, 0, 9, 0 give {2, 3}. In a clear row x0 runs to the width and the second loop
        // stops at once, giving an empty span.
        int x0 = 0, x1 = picture->w;
        while (x0 < x1 && (p[x0] >> 24) == 0) ++x0;
        while (x1 > x0 && (p[x1 - 1] >> 24) == 0) --x1;
        out[static_cast<std::size_t>(y)] = {x0, x1};
    }
    return out;
}

std::vector<RowSpan> flat_runs(const SDL_Surface* picture) {
    std::vector<RowSpan> out(static_cast<std::size_t>(picture->h));
    for (int y = 0; y < picture->h; ++y) {
        const Uint32* p = row(picture, y);
        RowSpan best;
        for (int x0 = 0; x0 < picture->w;) {
            int x1 = x0 + 1;
            while (x1 < picture->w && p[x1] == p[x0]) ++x1;
            // The strict comparison keeps the first of equal runs. A row A A B B B gives {2, 5}.
            if (x1 - x0 > best.x1 - best.x0) best = {x0, x1};
            x0 = x1;
        }
        out[static_cast<std::size_t>(y)] = best;
    }
    return out;
}

void direct_blend(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* picture, int x, int y,
                  const std::vector<RowSpan>* spans, int opacity) {
    const SDL_Rect d = clipped(target, clip, {x, y, picture->w, picture->h});
    if (d.w <= 0 || d.h <= 0) return;
    for (int j = 0; j < d.h; ++j) {
        // With y = -3 and the clip starting at 0, d.y is 0 and drawing starts at the picture's row
        // 3.
        const int py = d.y - y + j; // the picture's row
        int x0 = d.x, x1 = d.x + d.w;
        if (spans) {
            const RowSpan& s = (*spans)[static_cast<std::size_t>(py)];
            // Spans count picture columns, so x moves them to target columns before they narrow
            // the clipped range.
            x0 = std::max(x0, x + s.x0);
            x1 = std::min(x1, x + s.x1);
        }
        if (x1 > x0) blend_row(row(target, d.y + j) + x0, row(picture, py) + (x0 - x), x1 - x0, opacity);
    }
}

} // namespace sdl
