#pragma once
// Drawing straight into the pixels of a software target (a window surface or
// an offscreen one) where SDL's software renderer is slow: opaque fills, and
// pictures blended at their own size. The pixels come out as SDL's would.
#include <vector>

#include "platform/sdl/blend.h"
#include "runtime/draw_list.h"

struct SDL_Surface;
struct SDL_Rect;

namespace sdl {

// Whether a surface can be drawn on directly: 32-bit XRGB or ARGB, no lock needed.
bool drawable_directly(const SDL_Surface* s);

// Fills r with an opaque colour, within clip (target pixels).
void direct_fill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& r, rt::Color c);

// The pixels of one row of a picture that are not wholly clear: x0 <= x < x1
// (x0 == x1 when none is). Outside them blending changes nothing.
struct RowSpan {
    int x0 = 0, x1 = 0;
};
// One span per row of an ARGB8888 picture.
std::vector<RowSpan> painted_spans(const SDL_Surface* picture);
// One span per row of an ARGB8888 picture: its longest run of pixels that are
// all the same (the first of equally long ones). A picture moved sideways
// blends the same where both its old and new pixel lie in that run.
std::vector<RowSpan> flat_runs(const SDL_Surface* picture);

// Blends an ARGB8888 picture over the target with its top-left corner at (x, y), within clip,
// at opacity / full_opacity (blend.h) as if that were baked into it; with its painted spans
// (one per row), only those.
void direct_blend(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* picture, int x, int y,
                  const std::vector<RowSpan>* spans = nullptr, int opacity = full_opacity);

} // namespace sdl
