#include "modules/parent_layout.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"
#include "shell/text_fit.h"

namespace {

// Capitals a little over 2 mm (34 of 1080 px across) once the renderer has
// rounded the text to whole pixels.
constexpr double lock_capitals = 35.0 / 33.0;
// The lines a note may take on a phone; panels as wide as the page's.
constexpr int most_lines = 3;
constexpr double panel_width = 2600;
// The share of a panel's width, and the height over the fitted one, that a
// phone's texts leave for the rounding.
constexpr double rounding_room_x = 0.97, rounding_room_y = 1.06;
constexpr double small_panel_px = 64;
// The gap kept between two panels of a column, before GS.
constexpr double panel_gap = 40;

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string joined(const std::vector<std::string>& w, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) s += (i > from ? " " : "") + w[i];
    return s;
}

// The text in `lines` lines of words, broken where its widest line is narrowest.
std::string wrapped(const std::string& text, int lines) {
    const auto w = words_of(text);
    lines = std::min(lines, static_cast<int>(w.size())); // no line without a word
    if (lines <= 1) return text;
    std::string best = text;
    double best_width = 1e300;
    auto consider = [&](std::vector<std::size_t> cuts) {
        cuts.insert(cuts.begin(), 0);
        cuts.push_back(w.size());
        std::string s;
        double widest = 0;
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const std::string line = joined(w, cuts[k], cuts[k + 1]);
            widest = std::max(widest, rt::string_width(line));
            s += (k ? "\n" : "") + line;
        }
        if (widest < best_width) best_width = widest, best = s;
    };
    for (std::size_t a = 1; a < w.size(); ++a) {
        if (lines == 2) consider({a});
        else
            for (std::size_t b = a + 1; b < w.size(); ++b) consider({a, b});
    }
    return best;
}

// The smallest panel height (GUI units after GS), `h` or more, at which the text
// reaches `s`, or the scale its width allows where that is less.
double height_for(const std::string& text, double w, double h, double s) {
    s = std::min(s, fit_scale(text, w, 1e9, s));
    if (fit_scale(text, w, h, s) >= s) return h;
    double lo = h, hi = h * 8;
    for (int i = 0; i < 30; ++i) {
        const double mid = (lo + hi) / 2;
        (fit_scale(text, w, mid, s) >= s ? hi : lo) = mid;
    }
    return hi;
}

double side_margin() { return std::max(0.0, (rt::display_get_gui_width() - panel_width * global.GS) / 2); }

} // namespace

// A phone shows the game in its browser, on a layer narrower than the design's;
// a desktop window of that shape keeps the desktop's layout.
bool lock_on_phone() { return rt::os_is_browser() && global.GS < 0.85; }

double lock_readable_scale() {
    rt::draw_set_font(global.FontMain);
    return readable_scale(rt::display_get_gui_width()) * lock_capitals;
}

namespace {

LockFitted fit_now(const std::vector<LockPlaced>& texts, double kind_scale, double shrink) {
    LockFitted out;
    const double gs = global.GS;
    if (!lock_on_phone()) {
        // As laid out: grown where they keep inside their panels, one size for all.
        double s = std::max(kind_scale, readable_scale(rt::display_get_gui_width()));
        const double px = rt::display_get_width() / rt::display_get_gui_width();
        for (const auto& p : texts) {
            // A panel a few pixels tall (a small screen) leaves room for the rounding, as on a phone.
            const bool small = p.height * gs * px < small_panel_px;
            s = std::min(s, fit_scale(p.text, p.width * gs * (small ? rounding_room_x : 1),
                                      p.height * gs / (small ? rounding_room_y : 1), s));
            out.texts.push_back(p.text);
            out.heights.push_back(p.height);
        }
        out.grow = s / kind_scale;
        return out;
    }
    const double target = std::max(kind_scale, lock_readable_scale() * shrink);
    double s = target;
    for (const auto& p : texts) {
        // Fitted a little inside the panel: the renderer rounds a text to whole
        // pixels, a few per cent at the small sizes of a short screen.
        const double w = p.width * gs * rounding_room_x, nominal = p.height * gs / rounding_room_y;
        std::string t = p.text;
        for (int lines = 2; lines <= most_lines && fit_scale(t, w, 1e9, target) < target; ++lines)
            t = wrapped(p.text, lines);
        const double h = height_for(t, w, nominal, target);
        s = std::min(s, fit_scale(t, w, h, target));
        out.texts.push_back(t);
        out.heights.push_back(h * rounding_room_y / gs);
    }
    out.grow = s / kind_scale;
    return out;
}

} // namespace

LockFitted lock_fit(const std::vector<LockPlaced>& texts, double kind_scale, double shrink) {
    rt::draw_set_font(global.FontMain);
    // Fitting measures every way of breaking a text; a page asks the same each frame.
    static std::map<std::string, LockFitted> kept;
    std::string key = std::to_string(kind_scale) + "|" + std::to_string(shrink) + "|" + std::to_string(global.GS) +
                      "|" + std::to_string(rt::display_get_gui_width()) + "|" + (lock_on_phone() ? "p" : "");
    for (const auto& p : texts) key += "|" + p.text + "|" + std::to_string(p.width) + "x" + std::to_string(p.height);
    if (const auto it = kept.find(key); it != kept.end()) return it->second;
    if (kept.size() > 64) kept.clear();
    return kept[key] = fit_now(texts, kind_scale, shrink);
}

double lock_page_margin() { return side_margin(); }

std::vector<double> lock_stack_down(const std::vector<LockSlot>& slots) {
    std::vector<double> y;
    double bottom = side_margin() - panel_gap * global.GS;
    for (const auto& s : slots) {
        y.push_back(std::max(s.y, bottom + panel_gap * global.GS + s.height / 2));
        bottom = y.back() + s.height / 2;
    }
    return y;
}

std::vector<double> lock_stack_up(const std::vector<LockSlot>& slots) {
    std::vector<double> y(slots.size());
    double top = 1e300;
    for (std::size_t i = slots.size(); i-- > 0;) {
        const auto& s = slots[i];
        y[i] = i + 1 == slots.size() ? s.y : std::min(s.y, top - panel_gap * global.GS - s.height / 2);
        top = y[i] - s.height / 2;
    }
    return y;
}

double lock_answer_offset() { return std::min(500.0, (panel_width - 800) / 2 * global.GS); }

double lock_keypad_narrowing() {
    // Three keys of 500 and two gaps of 100 across: 1700 units.
    return std::min(1.0, panel_width * global.GS / 1700);
}
