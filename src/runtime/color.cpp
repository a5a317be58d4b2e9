/*
 * Converts colours between 8-bit RGB and HSV on a 0-255 scale, rounding only when the channels are
 * written.
 */
#include "runtime/color.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
uint8_t channel(double v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
} // namespace

Color make_color_hsv(double h, double s, double v) {
    // The double fmod brings negative hues into range: -1 becomes 254, and 255 becomes 0. The
    // result counts sixths of the circle, so 85 gives 2, where green is at its peak.
    const double hue = std::fmod(std::fmod(h, 255.0) + 255.0, 255.0) / 255.0 * 6.0;
    const double sat = std::clamp(s, 0.0, 255.0) / 255.0;
    const double val = std::clamp(v, 0.0, 255.0);
    const double max = val;
    const double min = val * (1.0 - sat);
    const int sector = static_cast<int>(hue) % 6;
    const double f = hue - std::floor(hue);
    const double rising = min + (max - min) * f;
    const double falling = max - (max - min) * f;
    double r = 0, g = 0, b = 0;
    switch (sector) {
    case 0: r = max; g = rising; b = min; break;
    case 1: r = falling; g = max; b = min; break;
    case 2: r = min; g = max; b = rising; break;
    case 3: r = min; g = falling; b = max; break;
    case 4: r = rising; g = min; b = max; break;
    default: r = max; g = min; b = falling; break;
    }
    return Color{channel(r), channel(g), channel(b)};
}

double color_get_hue(Color c) {
    const double r = c.r, g = c.g, b = c.b;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double d = max - min;
    // Greys have no hue; returning 0 also avoids dividing by zero.
    if (d == 0) return 0;
    double h = 0;
    if (max == r) h = (g - b) / d;
    else if (max == g) h = 2.0 + (b - r) / d;
    else h = 4.0 + (r - g) / d;
    // Reds leaning to blue come out negative: (255, 0, 128) gives about -0.5, turned into 5.5 and
    // then about 234.
    if (h < 0) h += 6.0;
    return h / 6.0 * 255.0;
}

double color_get_saturation(Color c) {
    const double max = std::max({c.r, c.g, c.b});
    const double min = std::min({c.r, c.g, c.b});
    // Black would divide by zero, so it counts as unsaturated; (200, 100, 100) gives 127.5.
    return max == 0 ? 0 : (max - min) / max * 255.0;
}

double color_get_value(Color c) { return std::max({c.r, c.g, c.b}); }

} // namespace rt
