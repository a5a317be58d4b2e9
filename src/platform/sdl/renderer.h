#pragma once
// Executes a frame's draw list on an SDL renderer. Pictures are rasterised at
// their on-screen pixel size with colour, tint and opacity baked in and kept in
// a bounded cache, because colour modulation in the software renderer costs
// about ten blits. On a software target whose pixels it is given, opaque fills
// and pictures at their own size are drawn straight into those pixels, four at
// a time, as SDL would draw them one by one; there a kept picture is repainted
// row by row where what was drawn differs (row_damage.h).
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include <SDL_rect.h>

#include "platform/common/damage.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/images.h"
#include "platform/sdl/row_damage.h"
#include "platform/sdl/texture_cache.h"
#include "runtime/assets.h"
#include "runtime/draw_list.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace sdl {

// A length or place in output pixels: the nearest whole pixel.
inline int px(double v) { return static_cast<int>(std::lround(v)); }

// Steps in which an opacity is baked into a cached picture.
inline constexpr int alpha_steps = full_opacity;
// Default byte budget of the picture cache.
inline constexpr std::size_t default_cache_bytes = 16u * 1024 * 1024;

class Renderer {
public:
    Renderer(SDL_Renderer* renderer, const rt::AssetTable& assets, Fonts& fonts,
             std::size_t cache_bytes = default_cache_bytes);

    // The pixels the SDL renderer draws on, when it is a software one (the
    // window's surface, an offscreen surface): drawn on directly where that is
    // faster. nullptr: everything goes through SDL.
    void set_target(SDL_Surface* target);
    // Draws the list scaled to fit an output of out_w x out_h pixels and
    // centred in it, over opaque black, the bars black. With `retained` (a
    // target that keeps its pixels between frames, such as a software window
    // surface) only what changed since the last call is repainted, or
    // everything when the size changed or most of the picture did. False when
    // nothing changed and nothing was drawn.
    bool draw_frame(const rt::DrawList& list, int out_w, int out_h, bool retained);
    // Forgets the last frame, so the next retained draw_frame paints everything.
    void invalidate() { last_marks_.clear(); last_steps_.clear(); last_k_ = 0; }
    // Drops every cached picture (e.g. after the output scale changed).
    void clear_cache() { cache_.clear(); }
    // A new byte budget for the picture cache (e.g. for a larger window).
    void set_cache_budget(std::size_t bytes) { cache_.set_budget(bytes); }
    const TextureCache& cache() const { return cache_; }

private:
    // Draws the list with output pixel = canvas pixel x k into the viewport.
    // Whatever an opaque full-canvas rectangle hides is skipped.
    void draw(const rt::DrawList& list, double k);
    // Repaints what changed since the last call; false when nothing did.
    bool draw_changes(const rt::DrawList& list, double k);
    // Sets the viewport (output pixels) that drawing is relative to.
    void set_viewport(const SDL_Rect& port);
    // Limits drawing to a box of the viewport; none: the whole viewport.
    void set_clip(const std::optional<Box>& clip);
    // The target pixels drawing may touch now.
    SDL_Rect direct_clip() const;
    // Draws the items that meet `clip` (all items when it is null), clipped to it.
    void draw_items(const rt::DrawList& list, double k, const Box* clip);
    // The first item drawn: the last opaque fill hiding everything before it
    // (covered), or 0.
    std::size_t first_drawn(const rt::DrawList& list, double k, bool& covered) const;
    // What each item would draw on the software target, found without drawing.
    std::vector<DirectStep> record(const rt::DrawList& list, double k, const std::vector<Mark>& marks);
    // Repaints the pixels that differ from the last frame drawn directly, row
    // by row; false when that cannot be done (the steps do not pair up).
    bool repaint_steps(const rt::DrawList& list, double k, const std::vector<DirectStep>& steps, bool& drawn);
    // The output pixels an item can touch, with a margin for rounding and hinting.
    Box box_of(const rt::DrawItem& item, double s);
    // Draws one item, or records what it would draw.
    void visit(const rt::DrawItem& item, double s);
    // While recording: the item is one SDL draws itself.
    void other() { record_->kind = DirectStep::Kind::other; }
    void rect(const rt::RectCmd& c, double s);
    void gradient(const rt::GradientCmd& c, double s);
    void line(const rt::LineCmd& c, double s);
    void sprite(const rt::SpriteCmd& c, double s);
    void text(const rt::TextCmd& c, double s);
    // Whether a picture drawn so goes straight into a software target's pixels
    // (when it has its own size there, as rasterised pictures have).
    static bool direct(bool flip_x, bool flip_y, double rotation);
    // Draws a cached picture whose local rectangle (relative to the reference
    // point (x, y)) starts at (lx, ly), mirrored as asked, rotated
    // counterclockwise about the reference point. An opacity below
    // alpha_steps is applied only to a picture drawn directly: others have it
    // baked in.
    void blit(CachedTexture& t, double x, double y, double lx, double ly, double w, double h, bool flip_x,
              bool flip_y, double rotation, int opacity);

    SDL_Renderer* r_;
    const rt::AssetTable& assets_;
    Fonts& fonts_;
    Images images_;
    TextureCache cache_;
    SDL_Surface* target_ = nullptr;
    SDL_Rect port_{0, 0, 0, 0};
    std::optional<Box> clip_;
    std::vector<Mark> last_marks_;
    // While recording, the step the item being visited fills in instead of drawing.
    DirectStep* record_ = nullptr;
    std::vector<DirectStep> last_steps_;
    RowDamage rows_;
    double last_k_ = 0, last_w_ = 0, last_h_ = 0;
    struct {
        int w = 0, h = 0;
    } last_out_; // the last frame's output size
};

} // namespace sdl
