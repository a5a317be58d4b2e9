#include "shell/text_fit.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw.h"

namespace {

// A little more than the margins asked for: the renderer rounds a text to
// whole pixels, which can make it a few per cent larger than measured.
constexpr double margin_y = 0.095, margin_x = 0.045;
// How far the game's font (Andika) reaches into its lines, as shares of a
// line's height from its top and its bottom: letters with Czech accents on
// capitals and descenders, or digits and signs.
struct Reach {
    double top, bottom;
};
constexpr Reach letters{0.12, 0.09}, digits{0.28, 0.22};

// Capitals' height as a share of a line's (Andika), and the readable height as a share of the width.
constexpr double capitals = 0.44, readable_capitals = 33.0 / 1080;

} // namespace

double readable_scale(double across) { return readable_capitals * across / (capitals * rt::string_height("H")); }

double fit_scale(const std::string& text, double w, double h, double wanted, double drop, Glyphs glyphs) {
    const double tw = rt::string_width(text), th = rt::string_height(text);
    if (text.empty() || tw <= 0 || th <= 0) return wanted;
    const double lines = 1 + static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    const double line = th / lines;
    // The letters' reach above and below the box's centre at scale 1.
    const Reach r = glyphs == Glyphs::Digits ? digits : letters;
    const double up = th / 2 - r.top * line, down = th / 2 - r.bottom * line;
    const double room = (0.5 - margin_y) * h;
    double s = std::min(wanted, (1 - 2 * margin_x) * w / tw);
    s = std::min(s, (room + drop) / up);
    s = std::min(s, (room - drop) / down);
    return std::max(s, 0.0);
}

double fit_scale(std::initializer_list<std::string> texts, double w, double h, double wanted, double drop,
                 Glyphs glyphs) {
    double s = wanted;
    for (const auto& t : texts) s = std::min(s, fit_scale(t, w, h, wanted, drop, glyphs));
    return s;
}
