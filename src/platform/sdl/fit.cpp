#include "platform/sdl/fit.h"

#include <algorithm>
#include <cmath>

namespace sdl {

Size fit_within(int w, int h, int bounds_w, int bounds_h) {
    if (w <= 0 || h <= 0 || bounds_w <= 0 || bounds_h <= 0) return {std::max(w, 1), std::max(h, 1)};
    const double f = std::min({1.0, static_cast<double>(bounds_w) / w, static_cast<double>(bounds_h) / h});
    return {std::max(1, static_cast<int>(std::floor(w * f))), std::max(1, static_cast<int>(std::floor(h * f)))};
}

Letterbox letterbox(double canvas_w, double canvas_h, int out_w, int out_h) {
    if (canvas_w <= 0 || canvas_h <= 0 || out_w <= 0 || out_h <= 0) return {};
    const double kx = out_w / canvas_w, ky = out_h / canvas_h;
    const double k = std::min(kx, ky);
    // A bar thinner than a pixel would only leave a black last row or column
    // (a window sized by whole pixels rarely has the canvas's exact aspect):
    // then the canvas covers the output, less than a pixel of it cut off.
    if (out_w - canvas_w * k < 1 && out_h - canvas_h * k < 1) return {std::max(kx, ky), 0, 0};
    return {k, std::round((out_w - canvas_w * k) / 2), std::round((out_h - canvas_h * k) / 2)};
}

} // namespace sdl
