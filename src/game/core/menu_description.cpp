#include "game/core/menu_description.h"

#include <algorithm>

#include "assets/assets.h"
#include "game/core/game_main.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "shell/global.h"
#include "shell/text_fit.h"

namespace {

constexpr double label_scale = 2.25, label_drop = 5;
constexpr double phone_shape = 0.6;  // a phone is narrower than this share of its height
constexpr double fit_margin = 0.045; // the side margin the text fit keeps, as a share of the width
constexpr double fingertip_css = 44; // the least height of a button, in CSS pixels
double drop() { return label_drop / global.SCMR; }

// The text's fit in a box of the description's width and `h` layout units tall.
double fit(const game_main& gm, const std::string& t, double h, double want) {
    return fit_scale(t, gm.RWT / global.SCME, h / global.SCMR, want, drop());
}

// The least box height, `h` or more, at which the text reaches `s` (layout units).
double height_for(const game_main& gm, const std::string& t, double h, double s) {
    return fit_height(t, gm.RWT / global.SCME, h / global.SCMR, s, drop()) * global.SCMR;
}

double readable(double shrink) {
    const double wanted = label_scale / global.SCME;
    return rt::text_whole_pixel_scale(std::max(wanted, phone_readable_scale(global.Camera_w)) * shrink, true);
}

std::string wrapped(const game_main& gm, const std::string& text, double s) {
    return wrap_words(text, (1 - 2 * fit_margin) * gm.RWT / global.SCME / s);
}

MenuDescription laid_out(const game_main& gm, const std::string& text, double y, double end_y, double margin) {
    const double wanted = label_scale / global.SCME;
    MenuDescription d{text, fit(gm, text, gm.RHT, wanted), y, gm.RHT, end_y, gm.RHL};
    if (!menu_read_on_phone()) return d;
    // What Back and Start may give up, and the room below them (negative where
    // the rows above leave them less than their height).
    const double least_end = std::min(gm.RHL, menu_fingertip());
    const double below = global.Developer_height - margin - (end_y + gm.RHL / 2);
    const double most_grow = below + gm.RHL - least_end;
    double grow = 0;
    for (double shrink = 1; !text.empty() && shrink >= read_least_shrink; shrink -= read_shrink_step) {
        const double s = readable(shrink);
        d.text = wrapped(gm, text, s);
        grow = height_for(gm, d.text, gm.RHT, s) - gm.RHT;
        d.scale = s;
        if (grow <= most_grow) break;
    }
    grow = std::min(grow, most_grow);
    d.scale = std::min(d.scale, fit(gm, d.text, gm.RHT + grow, d.scale));
    // The box grows down; Back and Start move down into the room below them,
    // then lose what is still missing off their tops.
    const double lowered = std::min(grow, below);
    d.height = gm.RHT + grow;
    d.y = y + grow / 2;
    d.end_height = gm.RHL - (grow - lowered);
    d.end_y = end_y + (grow + lowered) / 2;
    return d;
}

} // namespace

double menu_fingertip() {
    const double px_per_unit = rt::display_get_height() / global.Developer_height;
    return fingertip_css * rt::display_get_pixel_ratio() / px_per_unit;
}

bool menu_read_on_phone() {
    return rt::os_is_browser() || (rt::os_is_android() && global.Camera_w < phone_shape * global.Camera_h);
}

double menu_description_height(const game_main& gm, const std::string& text, double shrink) {
    if (text.empty()) return gm.RHT;
    rt::draw_set_font(fo_text);
    const double s = readable(shrink);
    return height_for(gm, wrapped(gm, text, s), gm.RHT, s);
}

MenuDescription menu_description(const game_main& gm, const std::string& text, double y, double end_y, double margin) {
    rt::draw_set_font(fo_text);
    // Wrapping tries many sizes; the menu asks the same each frame.
    static std::string key;
    static MenuDescription kept;
    const std::string now = text + "|" + std::to_string(global.Camera_w) + "x" + std::to_string(global.Camera_h) + "|" +
                            std::to_string(rt::display_get_pixel_ratio()) + "|" + std::to_string(gm.RHT) + "|" +
                            std::to_string(gm.RHL) + "|" + std::to_string(y) + "|" + std::to_string(end_y) + "|" +
                            std::to_string(margin) + (rt::os_is_browser() ? "b" : "");
    if (now != key) key = now, kept = laid_out(gm, text, y, end_y, margin);
    return kept;
}
