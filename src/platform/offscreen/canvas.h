#pragma once
// A software surface with its renderer, on which the offscreen host draws.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sdl/renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace offscreen {

class Canvas {
public:
    // A transparent-black w x h ARGB8888 surface; ok() is false if SDL refused.
    // Frames are drawn on it as on a desktop window of that size: scaled to fit.
    Canvas(const rt::AssetTable& assets, sdl::Fonts& fonts, int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    int width() const { return w_; }
    int height() const { return h_; }
    // Draws the list over opaque black.
    void draw(const rt::DrawList& list);
    // Repaints only what changed since the last draw_changes, as the desktop
    // window does; false when nothing changed.
    bool draw_changes(const rt::DrawList& list);
    // The same in a window of out_w x out_h pixels (at most the canvas's size)
    // at the top left, as a kept window resized between frames.
    bool draw_changes(const rt::DrawList& list, int out_w, int out_h);
    // The window lost its pixels (shown again, restored, resized): the next
    // draw_changes paints everything, as the desktop host asks its renderer.
    void invalidate();
    // The pixels as 0xAARRGGBB, row by row.
    std::vector<uint32_t> pixels() const;
    SDL_Surface* surface() const { return surface_; }

private:
    int w_, h_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    std::unique_ptr<sdl::Renderer> renderer_;
};

} // namespace offscreen
