#include "shell/text_fit.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>
#include <vector>

#include "runtime/draw.h"
#include "runtime/runtime.h"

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

// Phones and small tablets are under 600 CSS pixels across; tablets from there.
constexpr double phone_css_width = 600;
// 2 mm at 163 px per inch, in CSS pixels: a phone's CSS pixel is about 1/163 inch
// (the small iPhones), a little less on most others.
constexpr double two_mm_css = 2 / 25.4 * 163;

bool on_phone_page() {
    const double across = std::min(rt::display_get_width(), rt::display_get_height());
    return rt::os_is_browser() && across / rt::display_get_pixel_ratio() < phone_css_width;
}

double phone_readable_scale(double across) {
    const double s = readable_scale(across);
    if (!on_phone_page()) return s;
    const double px_per_unit = rt::display_get_width() / across;
    const double two_mm = two_mm_css * rt::display_get_pixel_ratio() / px_per_unit;
    return std::max(s, two_mm / (capitals * rt::string_height("H")));
}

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
    // Where the box limits the text, the size the renderer draws it at.
    if (s < wanted) s = rt::text_whole_pixel_scale(s);
    return std::max(s, 0.0);
}

double fit_height(const std::string& text, double w, double h, double scale, double drop) {
    // Twice the text's height and its drop hold it at any scale its width
    // allows; the search starts from 16 times `h` where that is enough.
    const double roomy = 2 * (scale * rt::string_height(text) + std::abs(drop));
    const double most = fit_scale(text, w, std::max(h * 16, roomy), scale, drop);
    if (fit_scale(text, w, h, most, drop) >= most) return h;
    double lo = h, hi = fit_scale(text, w, h * 16, most, drop) >= most ? h * 16 : std::max(h * 16, roomy);
    for (int i = 0; i < 30; ++i) {
        const double mid = (lo + hi) / 2;
        (fit_scale(text, w, mid, most, drop) >= most ? hi : lo) = mid;
    }
    return hi;
}

double fit_scale(std::initializer_list<std::string> texts, double w, double h, double wanted, double drop,
                 Glyphs glyphs) {
    double s = wanted;
    for (const auto& t : texts) s = std::min(s, fit_scale(t, w, h, wanted, drop, glyphs));
    return s;
}

namespace {

// Two even lines, or two split after a comma, colon or full stop where that
// is nearly as even: "Right answer: +1 point, / wrong: -1 point." reads
// better than "Right answer: +1 / point, wrong: -1 point.".
std::vector<std::string> after_a_phrase(const std::vector<std::string>& w, const std::vector<std::string>& even,
                                        double width) {
    constexpr double leeway = 1 / 0.85; // how much wider the phrase's split may be
    const double widest = std::max(rt::string_width(even[0]), rt::string_width(even[1]));
    std::vector<std::string> best = even;
    double best_width = widest * leeway;
    std::string first;
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
        first += (i ? " " : "") + w[i];
        if (std::string_view(",;:.!?").find(w[i].back()) == std::string_view::npos) continue;
        std::string rest = w[i + 1];
        for (std::size_t j = i + 2; j < w.size(); ++j) rest += " " + w[j];
        const double m = std::max(rt::string_width(first), rt::string_width(rest));
        if (m <= width && m <= best_width) best = {first, rest}, best_width = m;
    }
    return best;
}

// One line of words wrapped as wrap_words says.
std::string wrap_line(const std::string& text, double width) {
    std::vector<std::string> w;
    std::istringstream in(text);
    for (std::string word; in >> word;) w.push_back(word);
    if (w.size() < 2 || rt::string_width(text) <= width) return text;
    // The lines of a greedy fill at `limit`.
    auto fill = [&](double limit) {
        std::vector<std::string> lines{w[0]};
        for (std::size_t i = 1; i < w.size(); ++i) {
            const std::string longer = lines.back() + " " + w[i];
            if (rt::string_width(longer) <= limit) lines.back() = longer;
            else lines.push_back(w[i]);
        }
        return lines;
    };
    const std::size_t fewest = fill(width).size();
    double lo = 0, hi = width;
    for (int i = 0; i < 24; ++i) {
        const double mid = (lo + hi) / 2;
        (fill(mid).size() <= fewest ? hi : lo) = mid;
    }
    std::vector<std::string> lines = fill(hi);
    if (fewest == 2) lines = after_a_phrase(w, lines, width);
    std::string out;
    for (const auto& line : lines) out += (out.empty() ? "" : "\n") + line;
    return out;
}

} // namespace

std::string wrap_words(const std::string& text, double width) {
    std::string out;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        out += (from == 0 ? "" : "\n") + wrap_line(text.substr(from, end - from), width);
        from = end + 1;
    }
    return out;
}
