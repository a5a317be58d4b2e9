#pragma once
// Geometry of the desktop window: a portrait canvas fitted into the screen's
// usable area, and the letterbox that maps window pixels to canvas pixels.

namespace sdl {

struct Size {
    int w = 0, h = 0;
};

// The largest size of aspect w:h that fits in the bounds (never larger than w x h).
Size fit_within(int w, int h, int bounds_w, int bounds_h);

// How a canvas sits in an output of pixels: scale k and offset of its top-left corner.
struct Letterbox {
    double k = 1, ox = 0, oy = 0;
    // Output pixel to canvas pixel; a point in a bar lies outside the canvas.
    double to_canvas_x(double px) const { return (px - ox) / k; }
    double to_canvas_y(double py) const { return (py - oy) / k; }
};

// The canvas scaled to fit the output and centred in it; where that would leave
// a bar thinner than a pixel, scaled to cover the output instead.
Letterbox letterbox(double canvas_w, double canvas_h, int out_w, int out_h);

} // namespace sdl
