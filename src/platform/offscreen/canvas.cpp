/*
 * Joins a plain SDL surface, SDL's software renderer and the program's own renderer, so frames can
 * be drawn without a window and read back from memory. The three are built in that order, each on
 * the one before, and released in reverse. If a step fails, ok() stays false and the drawing calls
 * do nothing.
 */
#include "platform/offscreen/canvas.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace offscreen {

Canvas::Canvas(const rt::AssetTable& assets, sdl::Fonts& fonts, int w, int h) : w_(w), h_(h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdl_renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_renderer_) {
        std::fprintf(stderr, "offscreen: cannot make a %dx%d canvas: %s\n", w, h, SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<sdl::Renderer>(sdl_renderer_, assets, fonts);
    renderer_->set_target(surface_);
}

Canvas::~Canvas() {
    renderer_.reset(); // its textures belong to the SDL renderer
    if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Canvas::draw(const rt::DrawList& list) {
    if (!ok()) return;
    renderer_->draw_frame(list, w_, h_, false);
    SDL_RenderPresent(sdl_renderer_); // the software renderer runs its queue here
}

bool Canvas::draw_changes(const rt::DrawList& list) { return draw_changes(list, w_, h_); }

bool Canvas::draw_changes(const rt::DrawList& list, int out_w, int out_h) {
    if (!ok()) return false;
    // The requested size is capped to the surface, so a larger window cannot reach past its
    // pixels.
    const bool drawn = renderer_->draw_frame(list, std::min(out_w, w_), std::min(out_h, h_), true);
    SDL_RenderPresent(sdl_renderer_);
    return drawn;
}

void Canvas::invalidate() {
    if (ok()) renderer_->invalidate();
}

// Rows are copied one at a time because the surface's pitch may be wider than w_ * 4 bytes.
// Without a surface the result still has full size, filled with zeros.
std::vector<uint32_t> Canvas::pixels() const {
    std::vector<uint32_t> out(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_));
    if (!surface_) return out;
    SDL_LockSurface(surface_);
    for (int y = 0; y < h_; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y) * w_,
                    static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch,
                    static_cast<std::size_t>(w_) * 4);
    SDL_UnlockSurface(surface_);
    return out;
}

} // namespace offscreen
