#pragma once
// 24-bit colours and the HSV helpers the palette derives its shades with.
// HSV components are on a 0-255 scale, hue included (255 is a full turn).
#include <cstdint>

namespace rt {

struct Color {
    uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

// A colour from its red, green and blue channels (0-255).
constexpr Color make_color_rgb(int r, int g, int b) {
    return Color{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}
// A colour from hue, saturation and value, each 0-255; channels are rounded.
Color make_color_hsv(double h, double s, double v);
// Hue of a colour, 0-255 (not rounded, so a round trip returns the colour).
double color_get_hue(Color c);
// Saturation of a colour, 0-255.
double color_get_saturation(Color c);
// Value (brightness) of a colour, 0-255.
double color_get_value(Color c);

inline constexpr Color c_white{255, 255, 255};
inline constexpr Color c_black{0, 0, 0};

} // namespace rt
