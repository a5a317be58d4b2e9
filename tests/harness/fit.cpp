#include "harness/fit.h"

#include <cmath>
#include <cstdio>
#include <variant>

namespace harness {

namespace {

// A text aligned on its middle and anchored within `meant_centre` of a box's
// centre (shares of the box's size on that axis) is one the layout centres; its
// block of lines may then lie `centre_slack` off the centre (some labels sit a
// little below it by design).
constexpr double meant_centre = 0.10, centre_slack = 0.08;

struct Box {
    double x1, y1, x2, y2;
    double w() const { return x2 - x1; }
    double h() const { return y2 - y1; }
    double cx() const { return (x1 + x2) / 2; }
    double cy() const { return (y1 + y2) / 2; }
    bool holds(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

std::string describe(const Box& b) {
    char s[96];
    std::snprintf(s, sizeof s, "box (%.0f, %.0f)-(%.0f, %.0f)", b.x1, b.y1, b.x2, b.y2);
    return s;
}

std::string letters(const offscreen::TextInk& k) {
    char s[160];
    std::snprintf(s, sizeof s, "letters (%.0f, %.0f)-(%.0f, %.0f), lines (%.0f, %.0f)-(%.0f, %.0f)", k.x1,
                  k.y1, k.x2, k.y2, k.line_x1, k.line_y1, k.line_x2, k.line_y2);
    return s;
}

// A box's rectangle in canvas pixels; nothing for one that cannot hold a text.
std::optional<Box> box_of(const rt::DrawItem& item, double gui_scale, const rt::DrawList& frame) {
    const double s = item.pass == rt::Pass::Gui ? gui_scale : 1;
    auto make = [&](double x1, double y1, double x2, double y2, double alpha) -> std::optional<Box> {
        if (alpha <= 0) return std::nullopt;
        const Box b{std::min(x1, x2) * s, std::min(y1, y2) * s, std::max(x1, x2) * s, std::max(y1, y2) * s};
        // A fill from the corner across the whole screen is the background, not a box.
        if (b.x1 <= 0 && b.y1 <= 0 && (b.x2 >= frame.canvas_width || b.y2 >= frame.canvas_height)) return std::nullopt;
        return b;
    };
    if (const auto* r = std::get_if<rt::RectCmd>(&item.cmd)) return make(r->x1, r->y1, r->x2, r->y2, r->alpha);
    if (const auto* g = std::get_if<rt::GradientCmd>(&item.cmd)) return make(g->x1, g->y1, g->x2, g->y2, g->alpha);
    return std::nullopt;
}

// Centred by the layout on an axis: aligned on its middle and anchored near the box's centre.
bool centred_on(double anchor, double centre, double size, bool middle_aligned) {
    return middle_aligned && std::abs(anchor - centre) <= meant_centre * size;
}

void check_in_box(const rt::TextCmd& t, double s, const offscreen::TextInk& k, const Box& b, std::vector<Misfit>& out) {
    auto fault = [&](const std::string& what) { out.push_back({t.text, describe(b), what + ": " + letters(k)}); };
    // The text's own top and bottom: across the screen when it is turned a quarter.
    const bool quarter = std::lround(std::fmod(std::abs(t.rotation), 180.0)) == 90;
    const double my = (quarter ? b.w() : b.h()) * fit_margin_y, mx = (quarter ? b.h() : b.w()) * fit_margin_x;
    const double mh = quarter ? my : mx, mv = quarter ? mx : my;
    if (k.x1 < b.x1 + mh || k.x2 > b.x2 - mh || k.y1 < b.y1 + mv || k.y2 > b.y2 - mv) fault("not inside with margin");

    const bool h_mid = t.halign == rt::HAlign::Center, v_mid = t.valign == rt::VAlign::Middle;
    const double bx = (k.line_x1 + k.line_x2) / 2, by = (k.line_y1 + k.line_y2) / 2;
    const bool cx = centred_on(t.x * s, b.cx(), b.w(), quarter ? v_mid : h_mid);
    const bool cy = centred_on(t.y * s, b.cy(), b.h(), quarter ? h_mid : v_mid);
    if ((cx && std::abs(bx - b.cx()) > centre_slack * b.w()) || (cy && std::abs(by - b.cy()) > centre_slack * b.h()))
        fault("not centred");
}

} // namespace

std::vector<Misfit> misfits(offscreen::OffscreenHost& host, const rt::DrawList& frame) {
    const double gui_scale = frame.gui_width > 0 ? frame.canvas_width / frame.gui_width : 1;
    const Box screen{0, 0, frame.canvas_width, frame.canvas_height};
    std::vector<Box> boxes; // drawn so far, the top-most last
    std::vector<Misfit> out;
    for (const auto& item : frame.items) {
        if (auto b = box_of(item, gui_scale, frame)) boxes.push_back(*b);
        const auto* t = std::get_if<rt::TextCmd>(&item.cmd);
        if (!t || t->alpha <= 0 || t->text.find_first_not_of(" \n") == std::string::npos) continue;
        const double s = item.pass == rt::Pass::Gui ? gui_scale : 1;
        const offscreen::TextInk k = host.text_ink(*t, s);
        const double cx = (k.x1 + k.x2) / 2, cy = (k.y1 + k.y2) / 2;
        const Box* over = nullptr;
        for (auto b = boxes.rbegin(); b != boxes.rend() && !over; ++b)
            if (b->holds(cx, cy)) over = &*b;
        if (over) check_in_box(*t, s, k, *over, out);
        else if (k.x1 < screen.x1 || k.y1 < screen.y1 || k.x2 > screen.x2 || k.y2 > screen.y2)
            out.push_back({t->text, "screen", "not on the screen: " + letters(k)});
    }
    return out;
}

} // namespace harness
