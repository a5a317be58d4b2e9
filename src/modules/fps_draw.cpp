/*
 * Paints the frame-rate overlay from fields filled elsewhere, without changing them: the panel,
 * the bars, the scale labels, then five text lines below. Positions are measured from the right
 * and top GUI edges. Colour, opacity, font and alignment are set before each group and not
 * restored, so later drawing must set its own.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets/assets.h"
#include "modules/module_fps.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"

namespace {

// Puts the corners in order, since a bar may end above or below its base line.
void fill(double x1, double y1, double x2, double y2) {
    rt::draw_rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void label(double x, double y, const std::string& text, double scale) {
    rt::draw_text_transformed(x, y, text, scale, scale, 0);
}

} // namespace

// Only an exactly whole value loses its decimals: 60 prints as 60, 59.5 as 59.50.
std::string Kestro_fps_number(double v) {
    char buf[64];
    if (v == std::floor(v)) std::snprintf(buf, sizeof buf, "%.0f", v);
    else std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

void Kestro_fps_line(const Kestro_module_fps& m, int index, const std::string& text) {
    const double x = rt::display_get_gui_width() - m.FPS_BorderLR - m.FPS_Width, y = m.FPS_BorderUD;
    const double top = y + m.FPS_Height + m.FPS_Between * index;
    const double bottom = y + m.FPS_Height + m.FPS_Between * (index + 1) - 1;
    rt::draw_set_color(rt::c_black);
    rt::draw_set_alpha(m.FPS_Main_alpha);
    fill(x, top, x + m.FPS_Width, bottom);
    rt::draw_set_alpha(1);
    rt::draw_set_color(rt::c_white);
    rt::draw_set_font(fo_fps);
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Middle);
    label(x + m.FPS_L, (top + bottom) / 2, text, m.FPS_GUI_text_scale);
}

void Kestro_fps_draw(const Kestro_module_fps& m) {
    const double W = m.FPS_Width, H = m.FPS_Height;
    const double X = rt::display_get_gui_width() - m.FPS_BorderLR - W, Y = m.FPS_BorderUD;
    // The chart area inside the margins: with global.GS at 1, 1600 - 20 - 250 = 1330 wide and 600
    // - 80 - 50 = 470 high.
    const double CW = W - m.FPS_L - m.FPS_R, CH = H - m.FPS_U - m.FPS_D;
    const double S = m.FPS_GUI_text_scale;

    rt::draw_set_color(rt::c_black);
    rt::draw_set_alpha(m.FPS_Main_alpha);
    fill(X, Y, X + W, Y + H);
    // Lies over the panel at the same opacity, so the chart looks darker: two layers of 0.4 cover
    // 0.64.
    fill(X + m.FPS_L, Y + m.FPS_U, X + W - m.FPS_R, Y + H - m.FPS_D);

    // Bars grow up from the base line above 60 fps and down below it.
    const double B = m.FPS_U + CH - CH / 5, UP = CH - m.FPS_U, DOWN = CH - B;
    const double rs = m.FPS_GUI_rs, ideal = m.FPS_Ideal_max;
    rt::draw_set_alpha(1);
    rt::draw_set_color(rt::c_white);
    for (int i = m.FPS_segments; i >= 1; --i) {
        // Slots not yet sampled draw nothing. Slot 1, the newest bar, is leftmost, so the chart
        // fills from the left.
        if (!m.FPS[i]) continue;
        const double v = *m.FPS[i];
        const double x1 = X + m.FPS_L + CW / m.FPS_segments * (i - 1), x2 = X + m.FPS_L + CW / m.FPS_segments * i;
        double end = 0;
        if (v >= rs) {
            // The first divisor is positive: a sample of at least rs that is below ideal means rs
            // < ideal. With rs 60 and ideal 120, 90 gives 0.5; once a sample reaches 180, 90 / 180
            // gives 0.5 too.
            const double f = m.FPS_max < ideal ? (v - rs) / (ideal - rs) : v / std::max(ideal, m.FPS_max);
            end = Y + CH - UP * f;
        } else {
            end = Y + CH + DOWN * (1 - v / rs);
        }
        fill(x1, Y + B, x2, end);
    }
    rt::draw_line_width(X + m.FPS_L, Y + B, X + m.FPS_L + CW, Y + B, 5);

    rt::draw_set_font(fo_fps);
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Bottom);
    // Reads 0 until the first sample is taken.
    label(X + m.FPS_L, Y + m.FPS_U, "FPS: " + Kestro_fps_number(std::round(m.FPS[0].value_or(0))), S);
    rt::draw_set_valign(rt::VAlign::Middle);
    const double lx = X + m.FPS_L + CW;
    // The top label stays at ideal until a held sample exceeds it, then follows the largest one.
    label(lx, Y + m.FPS_U, Kestro_fps_number(std::round(std::max(ideal, m.FPS_max))) + " fps", S);
    label(lx, Y + CH, Kestro_fps_number(rs) + " fps", S);
    label(lx, Y + m.FPS_U + CH, Kestro_fps_number(m.FPS_GUI_min) + " fps", S);

    auto pair = [](double a, double b) { return Kestro_fps_number(a) + "/" + Kestro_fps_number(b); };
    const rt::View& view = rt::runtime().view();
    Kestro_fps_line(m, 0, "Developer resolution = " + pair(global.Developer_width, global.Developer_height));
    Kestro_fps_line(m, 1, "GUI resolution = " + pair(rt::display_get_gui_width(), rt::display_get_gui_height()));
    Kestro_fps_line(m, 2, "Resolution = " + pair(kestro().Native_width, kestro().Native_height));
    Kestro_fps_line(m, 3, "Ingame view = " + pair(std::round(view.w), std::round(view.h)));
    Kestro_fps_line(m, 4, "Network = " + Kestro_fps_number(global.Network));
}
