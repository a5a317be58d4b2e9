#include "harness/fit.h"

#include <algorithm>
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
// Two shapes cross when they share more than this many pixels across and down
// (the letters' boxes are whole pixels of a scaled font).
constexpr double overlap_slack = 1;
// The screen's margin, as shares of its width (sides) and height (top and
// bottom): the narrowest the game's pages keep (its result panels, 34 of a
// phone's 1080 px).
constexpr double screen_margin_x = 0.03, screen_margin_y = 0.01;
constexpr double faint = 0.5; // a text this transparent or more is a faint line

struct Box {
    double x1, y1, x2, y2;
    double w() const { return x2 - x1; }
    double h() const { return y2 - y1; }
    double cx() const { return (x1 + x2) / 2; }
    double cy() const { return (y1 + y2) / 2; }
    bool holds(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    bool within(const Box& o) const {
        return x1 >= o.x1 - overlap_slack && y1 >= o.y1 - overlap_slack && x2 <= o.x2 + overlap_slack &&
               y2 <= o.y2 + overlap_slack;
    }
    // Whether two shapes share more than a sliver, and how far they run into
    // each other: the smaller side of the shared rectangle, or less where the
    // smaller shape sticks out of the larger by less (a text a little wider
    // than the panel over it).
    double overlap(const Box& o) const {
        const double across = std::min(x2, o.x2) - std::max(x1, o.x1), down = std::min(y2, o.y2) - std::max(y1, o.y1);
        if (across <= overlap_slack || down <= overlap_slack) return 0;
        const Box &small = w() * h() <= o.w() * o.h() ? *this : o, &large = &small == this ? o : *this;
        const double out = std::max({large.x1 - small.x1, small.x2 - large.x2, large.y1 - small.y1, small.y2 - large.y2});
        return std::min({across, down, std::max(out, overlap_slack + 1)});
    }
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

// One box or text of the frame, in canvas pixels, in drawing order.
struct Shape {
    Box at;
    const rt::TextCmd* text = nullptr; // a text's command; a box has none
    bool opaque = false;               // a box that hides what lies wholly beneath it
    bool hidden = false;               // lies wholly beneath an opaque box drawn later
    int own = -1;                      // a text's box: the index of the box it is drawn over
    std::string name() const { return text ? "\"" + text->text + "\"" : describe(at); }
};

// A box's rectangle in canvas pixels; nothing for one that cannot hold a text.
// `background` is the colour of the fill across the screen so far.
std::optional<Box> box_of(const rt::DrawItem& item, double gui_scale, const rt::DrawList& frame,
                          std::optional<rt::Color>& background, bool& opaque) {
    const double s = item.pass == rt::Pass::Gui ? gui_scale : 1;
    auto make = [&](double x1, double y1, double x2, double y2, double alpha,
                    std::optional<rt::Color> one) -> std::optional<Box> {
        if (alpha <= 0) return std::nullopt;
        const Box b{std::min(x1, x2) * s, std::min(y1, y2) * s, std::max(x1, x2) * s, std::max(y1, y2) * s};
        opaque = alpha >= 1;
        // A fill from the corner across the whole screen is the background, not a box.
        const double w = frame.canvas_width - overlap_slack, h = frame.canvas_height - overlap_slack;
        if (b.x1 <= overlap_slack && b.y1 <= overlap_slack && (b.x2 >= w || b.y2 >= h)) {
            background = opaque ? one : std::nullopt;
            return std::nullopt;
        }
        // Nor is a fill of the background's own colour on it: nobody sees it.
        if (opaque && one && background && *one == *background) return std::nullopt;
        return b;
    };
    if (const auto* r = std::get_if<rt::RectCmd>(&item.cmd))
        return make(r->x1, r->y1, r->x2, r->y2, r->alpha, r->color);
    if (const auto* g = std::get_if<rt::GradientCmd>(&item.cmd)) {
        const bool flat = g->c1 == g->c2 && g->c2 == g->c3 && g->c3 == g->c4;
        return make(g->x1, g->y1, g->x2, g->y2, g->alpha, flat ? std::optional(g->c1) : std::nullopt);
    }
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
    // Less the slack of the letters' whole pixels, which a scaled font rounds to.
    const double mh = (quarter ? my : mx) - overlap_slack, mv = (quarter ? mx : my) - overlap_slack;
    if (k.x1 < b.x1 + mh || k.x2 > b.x2 - mh || k.y1 < b.y1 + mv || k.y2 > b.y2 - mv) fault("not inside with margin");

    const bool h_mid = t.halign == rt::HAlign::Center, v_mid = t.valign == rt::VAlign::Middle;
    const double bx = (k.line_x1 + k.line_x2) / 2, by = (k.line_y1 + k.line_y2) / 2;
    const bool cx = centred_on(t.x * s, b.cx(), b.w(), quarter ? v_mid : h_mid);
    const bool cy = centred_on(t.y * s, b.cy(), b.h(), quarter ? h_mid : v_mid);
    if ((cx && std::abs(bx - b.cx()) > centre_slack * b.w()) || (cy && std::abs(by - b.cy()) > centre_slack * b.h()))
        fault("not centred");
}

// Two visible shapes, `a` drawn before `b`, cross unless they lie apart or one
// lies within the other (a key on its panel, a text on its box, a shade on its
// key). Two texts never share pixels, except a text over its own copy (its shadow).
void check_pair(const std::vector<Shape>& shapes, std::size_t i, std::size_t j, std::vector<Misfit>& out) {
    const Shape &a = shapes[i], &b = shapes[j];
    // A shade or a highlight is part of the box it lies on; a text and its own box are checked above.
    if ((!a.text && !a.opaque) || (!b.text && !b.opaque) || b.own == static_cast<int>(i)) return;
    const double by = a.at.overlap(b.at);
    if (by <= 0) return;
    if (a.text && b.text) {
        if (a.text->text == b.text->text) return;
    } else if (a.at.within(b.at) || b.at.within(a.at)) {
        return;
    }
    char s[64];
    std::snprintf(s, sizeof s, "crosses by %.0f px", by);
    out.push_back({b.text ? b.text->text : "", a.name(), std::string(s) + ": " + b.name() + " over " + a.name()});
}

// Every visible box and text keeps the screen's margin; faint texts (the
// version lines) stand where the framework puts them, on the edge.
void check_margin(const Shape& sh, const Box& screen, std::vector<Misfit>& out) {
    if (sh.hidden || (!sh.text && !sh.opaque) || (sh.text && sh.text->alpha < faint)) return;
    const double mx = screen_margin_x * screen.w(), my = screen_margin_y * screen.h();
    const double left = sh.at.x1, right = screen.w() - sh.at.x2, top = sh.at.y1, bottom = screen.h() - sh.at.y2;
    if (std::min(left, right) >= mx - overlap_slack && std::min(top, bottom) >= my - overlap_slack) return;
    char s[160];
    std::snprintf(s, sizeof s,
                  "too near the screen's edge: %.0f, %.0f, %.0f, %.0f px from the left, top, right, bottom "
                  "(at least %.0f, %.0f)",
                  left, top, right, bottom, mx, my);
    out.push_back({sh.text ? sh.text->text : "", sh.text ? "screen" : describe(sh.at), s});
}

} // namespace

std::vector<Misfit> misfits(offscreen::OffscreenHost& host, const rt::DrawList& frame) {
    const double gui_scale = frame.gui_width > 0 ? frame.canvas_width / frame.gui_width : 1;
    const Box screen{0, 0, frame.canvas_width, frame.canvas_height};
    std::vector<Shape> shapes; // drawn so far, the top-most last
    std::vector<Misfit> out;
    std::optional<rt::Color> background;
    for (const auto& item : frame.items) {
        bool opaque = false;
        if (auto b = box_of(item, gui_scale, frame, background, opaque)) shapes.push_back({*b, nullptr, opaque});
        const auto* t = std::get_if<rt::TextCmd>(&item.cmd);
        if (!t || t->alpha <= 0 || t->text.find_first_not_of(" \n") == std::string::npos) continue;
        const double s = item.pass == rt::Pass::Gui ? gui_scale : 1;
        const offscreen::TextInk k = host.text_ink(*t, s);
        const double cx = (k.x1 + k.x2) / 2, cy = (k.y1 + k.y2) / 2;
        int own = static_cast<int>(shapes.size()) - 1;
        while (own >= 0 && (shapes[own].text || !shapes[own].opaque || !shapes[own].at.holds(cx, cy))) --own;
        if (own >= 0) check_in_box(*t, s, k, shapes[own].at, out);
        else if (k.x1 < screen.x1 || k.y1 < screen.y1 || k.x2 > screen.x2 || k.y2 > screen.y2)
            out.push_back({t->text, "screen", "not on the screen: " + letters(k)});
        shapes.push_back({{k.x1, k.y1, k.x2, k.y2}, t});
        shapes.back().own = own;
    }
    // A panel drawn over what came before (a result over the game) hides what lies wholly beneath it.
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size() && !shapes[i].hidden; ++j)
            shapes[i].hidden = shapes[j].opaque && shapes[i].at.within(shapes[j].at);
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
            if (!shapes[i].hidden && !shapes[j].hidden) check_pair(shapes, i, j, out);
    for (const Shape& sh : shapes) check_margin(sh, screen, out);
    return out;
}

} // namespace harness
