#include "modules/parent_layout.h"

#include <algorithm>
#include <map>

#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"
#include "shell/text_fit.h"

namespace {

// Capitals a little over 2 mm (34 of 1080 px across) once the renderer has
// rounded the text to whole pixels.
constexpr double lock_capitals = 35.0 / 33.0;
// Panels as wide as the page's; the side margin the text fit keeps.
constexpr double panel_width = 2600, fit_margin_x = 0.045;
// The share of a panel's width, and the height over the fitted one, that a
// phone's texts leave for the rounding.
constexpr double rounding_room_x = 0.97, rounding_room_y = 1.06;
constexpr double small_panel_px = 64;
// The gap kept between two panels of a column, before GS.
constexpr double panel_gap = 40;

// The smallest panel height (GUI units after GS), `h` or more, at which the text
// reaches `s`, or the scale its width allows where that is less.
double height_for(const std::string& text, double w, double h, double s) {
    s = std::min(s, fit_scale(text, w, 1e9, s));
    if (fit_scale(text, w, h, s) >= s) return h;
    // Up to a height that holds the text's lines three times over.
    double lo = h, hi = std::max(h * 8, 3 * rt::string_height(text) * s);
    for (int i = 0; i < 30; ++i) {
        const double mid = (lo + hi) / 2;
        (fit_scale(text, w, mid, s) >= s ? hi : lo) = mid;
    }
    return hi;
}

double side_margin() { return std::max(0.0, (rt::display_get_gui_width() - panel_width * global.GS) / 2); }

} // namespace

// Phones and tablets show the game in their browser; a desktop window of any
// shape keeps the desktop's layout.
bool lock_in_browser() { return rt::os_is_browser(); }

double lock_readable_scale() {
    rt::draw_set_font(global.FontMain);
    const double across = rt::display_get_gui_width();
    return std::max(readable_scale(across) * lock_capitals, phone_readable_scale(across));
}

namespace {

LockFitted fit_now(const std::vector<LockPlaced>& texts, double kind_scale, double shrink) {
    LockFitted out;
    const double gs = global.GS;
    if (!lock_in_browser()) {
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
    // A whole pixel size, as the renderer draws it, so the panels need no room for its rounding.
    const double target = rt::text_whole_pixel_scale(std::max(kind_scale, lock_readable_scale() * shrink), true);
    double s = target;
    for (const auto& p : texts) {
        const double w = p.width * gs, nominal = p.height * gs;
        const std::string t = wrap_words(p.text, (1 - 2 * fit_margin_x) * w / target);
        const double h = height_for(t, w, nominal, target);
        s = std::min(s, fit_scale(t, w, h, target));
        out.texts.push_back(t);
        out.heights.push_back(h / gs);
    }
    out.grow = s / kind_scale;
    return out;
}

} // namespace

LockFitted lock_fit(const std::vector<LockPlaced>& texts, double kind_scale, double shrink) {
    rt::draw_set_font(global.FontMain);
    // Fitting measures every way of breaking a text; a page asks the same each frame.
    // The key holds the numbers' exact bits (formatting them cost more than the
    // rest of a still frame) and each text with its length before it.
    static std::map<std::string, LockFitted> kept;
    std::string key;
    const auto add = [&key](double v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    add(kind_scale);
    add(shrink);
    add(global.GS);
    add(rt::display_get_gui_width());
    key.push_back(lock_in_browser() ? 'p' : '-');
    for (const auto& p : texts) {
        add(static_cast<double>(p.text.size()));
        key += p.text;
        add(p.width);
        add(p.height);
    }
    if (const auto it = kept.find(key); it != kept.end()) return it->second;
    if (kept.size() > 256) kept.clear();
    return kept[key] = fit_now(texts, kind_scale, shrink);
}

double lock_page_margin() { return side_margin(); }

double lock_panel_gap() { return panel_gap * global.GS; }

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

double lock_tappable_height(double laid_out, double room) {
    const double fingertip_css = 44;
    const double px_per_unit = rt::display_get_height() / rt::display_get_gui_height();
    const double least = fingertip_css * rt::display_get_pixel_ratio() / px_per_unit / global.GS;
    return std::clamp(room, std::min(least, laid_out), laid_out);
}

double lock_answer_offset() { return std::min(500.0, (panel_width - 800) / 2 * global.GS); }

double lock_keypad_narrowing() {
    // Three keys of 500 and two gaps of 100 across: 1700 units.
    return std::min(1.0, panel_width * global.GS / 1700);
}
