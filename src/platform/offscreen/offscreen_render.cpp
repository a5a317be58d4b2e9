/*
 * Turns a draw list into pixels in memory or a PNG file. Both entry points get a canvas from
 * canvas_for, draw the list on it and then read that same canvas, so a later render of equal size
 * draws on it again.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <cmath>

#include "platform/offscreen/canvas.h"
#include "platform/offscreen/offscreen_impl.h"

namespace offscreen {

Canvas* OffscreenHost::Impl::canvas_for(const rt::DrawList& list) {
    const int w = static_cast<int>(std::lround(list.canvas_width));
    const int h = static_cast<int>(std::lround(list.canvas_height));
    // The test follows the rounding: a width of 0.4 becomes 0 and is refused, 0.5 becomes 1.
    if (w < 1 || h < 1) return nullptr;
    if (!canvas || canvas->width() != w || canvas->height() != h)
        canvas = std::make_unique<Canvas>(assets, fonts, w, h);
    return canvas->ok() ? canvas.get() : nullptr;
}

std::vector<uint32_t> OffscreenHost::render(const rt::DrawList& list, int& width, int& height) {
    Canvas* c = impl_->canvas_for(list);
    if (!c) {
        width = height = 0;
        return {};
    }
    c->draw(list);
    width = c->width();
    height = c->height();
    return c->pixels();
}

bool OffscreenHost::render_png(const rt::DrawList& list, const std::string& path) {
    Canvas* c = impl_->canvas_for(list);
    if (!c) return false;
    c->draw(list);
    return IMG_SavePNG(c->surface(), path.c_str()) == 0;
}

} // namespace offscreen
