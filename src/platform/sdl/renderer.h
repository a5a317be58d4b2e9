#pragma once
// Executes a frame's draw list on an SDL renderer. Pictures are rasterised at
// their on-screen pixel size with colour, tint and opacity baked in and kept in
// a bounded cache, because colour modulation in the software renderer costs
// about ten blits.
#include <cstddef>

#include <vector>

#include "platform/common/damage.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/images.h"
#include "platform/sdl/texture_cache.h"
#include "runtime/assets.h"
#include "runtime/draw_list.h"

struct SDL_Renderer;

namespace sdl {

// Steps in which an opacity is baked into a cached picture.
inline constexpr int alpha_steps = 64;
// Default byte budget of the picture cache.
inline constexpr std::size_t default_cache_bytes = 16u * 1024 * 1024;

class Renderer {
public:
    Renderer(SDL_Renderer* renderer, const rt::AssetTable& assets, Fonts& fonts,
             std::size_t cache_bytes = default_cache_bytes);

    // Draws the list with output pixel = canvas pixel x k into the current viewport,
    // over opaque black. Whatever an opaque full-canvas rectangle hides is skipped.
    void draw(const rt::DrawList& list, double k);
    // For a target that keeps its pixels between frames (a software window
    // surface): repaints only what changed since the last call, or everything
    // when the scale or size changed or most of the picture did. False when
    // nothing changed and nothing was drawn.
    bool draw_changes(const rt::DrawList& list, double k);
    // Forgets the last frame, so the next draw_changes paints everything.
    void invalidate() { last_marks_.clear(); last_k_ = 0; }
    // Drops every cached picture (e.g. after the output scale changed).
    void clear_cache() { cache_.clear(); }
    const TextureCache& cache() const { return cache_; }

private:
    // Draws the items that meet `clip` (all items when it is null), clipped to it.
    void draw_items(const rt::DrawList& list, double k, const Box* clip);
    // The output pixels an item can touch, with a margin for rounding and hinting.
    Box box_of(const rt::DrawItem& item, double s);
    void rect(const rt::RectCmd& c, double s);
    void gradient(const rt::GradientCmd& c, double s);
    void line(const rt::LineCmd& c, double s);
    void sprite(const rt::SpriteCmd& c, double s);
    void text(const rt::TextCmd& c, double s);

    SDL_Renderer* r_;
    const rt::AssetTable& assets_;
    Fonts& fonts_;
    Images images_;
    TextureCache cache_;
    std::vector<Mark> last_marks_;
    double last_k_ = 0, last_w_ = 0, last_h_ = 0;
};

} // namespace sdl
