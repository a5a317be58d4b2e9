// "Your table today": the whole table of the chosen difficulty as a grid,
// each cell what this run knows of its fact: not asked (pale, empty), known
// (green, a dot), slow (amber, a bar) or missed (red, how often). The marks
// tell the cells apart without their colours. Back returns to the game menu.
#include <algorithm>
#include <array>
#include <string>

#include "assets/assets.h"
#include "game/core/fact_record.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "game/core/questions.h"
#include "game/core/screens.h"
#include "localization/language.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "shell/global.h"
#include "shell/kestro.h"
#include "shell/text_fit.h"

namespace {

// Layout units from the top: the title, the grid below it (square cells, as
// large as the width or the room down to the key allows), two rows of the
// key to the marks right under the grid, Back at the foot.
constexpr double title_y = 150;
constexpr double grid_top = 290, grid_bottom = 2700, grid_width = 2700;
constexpr double key_drop = 150, key_pitch = 170, key_cell = 130, key_column = 1350; // key_drop: grid to key row 1
constexpr double back_y = 3440;
constexpr double gap = 0.1;        // between cells, a share of the cell
constexpr double mark_fill = 0.7;  // widest share of a cell a count may take
constexpr double label_scale = 2.25;

constexpr rt::Color known_green = rt::make_color_rgb(46, 125, 50);
constexpr rt::Color slow_amber = rt::make_color_rgb(249, 168, 37);
constexpr rt::Color missed_red = rt::make_color_rgb(198, 40, 40);
constexpr rt::Color not_asked_grey = rt::make_color_rgb(226, 226, 226);

void fill(double x1, double y1, double x2, double y2, rt::Color c) {
    rt::draw_set_color(c);
    rt::draw_set_alpha(1);
    rt::draw_rectangle(x1, y1, x2, y2);
}

void centred_text(double x, double y, const std::string& s, double scale, rt::Color c) {
    rt::draw_set_color(c);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_text_transformed(x, y, s, scale, scale, 0);
}

// One cell of `size` pixels at (x, y) (its top left): its colour and its mark.
void cell(double x, double y, double size, const FactCounts& f) {
    const double inner = size * (1 - gap), cx = x + size / 2, cy = y + size / 2;
    const double x1 = cx - inner / 2, y1 = cy - inner / 2, x2 = cx + inner / 2, y2 = cy + inner / 2;
    switch (fact_state(f)) {
    case FactState::not_asked: fill(x1, y1, x2, y2, not_asked_grey); break;
    case FactState::known: {
        fill(x1, y1, x2, y2, known_green);
        const double d = inner * 0.18;
        fill(cx - d, cy - d, cx + d, cy + d, rt::c_white);
        break;
    }
    case FactState::slow:
        fill(x1, y1, x2, y2, slow_amber);
        fill(cx - inner * 0.3, cy - inner * 0.08, cx + inner * 0.3, cy + inner * 0.08, rt::c_black);
        break;
    case FactState::missed: {
        fill(x1, y1, x2, y2, missed_red);
        const std::string count = f.missed > 9 ? "9+" : std::to_string(f.missed);
        rt::draw_set_font(fo_big);
        const double s = fit_scale(count, inner * mark_fill, inner * mark_fill, inner, 0, Glyphs::Digits);
        centred_text(cx, cy, count, s, rt::c_white);
        break;
    }
    }
}

// A header cell: the factor in white on the title colour.
void header(const game_main& gm, double x, double y, double size, int n) {
    const double inner = size * (1 - gap), cx = x + size / 2, cy = y + size / 2;
    fill(cx - inner / 2, cy - inner / 2, cx + inner / 2, cy + inner / 2, gm.Color1);
    rt::draw_set_font(fo_big);
    const std::string s = std::to_string(n);
    centred_text(cx, cy, s, fit_scale("20", inner * mark_fill, inner * mark_fill, inner, 0, Glyphs::Digits), gm.ColorW);
}

// Draws the grid; returns its bottom edge.
double grid(const game_main& gm) {
    const int top = sc_table_top(gm);
    const double size = std::min(grid_width / global.SCME, (grid_bottom - grid_top) / global.SCMR) / (top + 1);
    const double left = global.Camera_w / 2 - size * (top + 1) / 2, up = grid_top / global.SCMR;
    for (int a = 1; a <= top; ++a) {
        header(gm, left + a * size, up, size, a);
        header(gm, left, up + a * size, size, a);
    }
    for (int row = 1; row <= top; ++row)
        for (int col = 1; col <= top; ++col)
            cell(left + col * size, up + row * size, size, fact_counts(global.Facts, row, col));
    return up + (top + 1) * size;
}

// The key: a sample cell of each kind and its name, two to a row.
void key(const game_main& gm, double grid_end) {
    struct Entry {
        FactCounts sample;
        int text;
    };
    const std::array<Entry, 4> entries{{{{1, 1, 1, 0, 1, 0}, txt_fact_known},
                                        {{1, 1, 1, 0, 0, 1}, txt_fact_slow},
                                        {{1, 1, 1, 2, 0, 0}, txt_fact_missed},
                                        {{1, 1, 0, 0, 0, 0}, txt_fact_not_asked}}};
    const double size = std::min(key_cell / global.SCME, key_cell / global.SCMR);
    const double text_w = (key_column - 2 * key_cell) / global.SCME, text_h = key_cell / global.SCMR;
    rt::draw_set_font(fo_text);
    double scale = label_scale / global.SCME;
    for (const Entry& e : entries) scale = std::min(scale, fit_scale(ltext(e.text), text_w, text_h, scale));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double column_left = global.Camera_w / 2 + ((i % 2 == 0) ? -grid_width / 2 : 0) / global.SCME;
        const double y = grid_end + (key_drop + static_cast<double>(i / 2) * key_pitch) / global.SCMR;
        cell(column_left, y - size / 2, size, entries[i].sample);
        rt::draw_set_font(fo_text);
        rt::draw_set_color(gm.Color1);
        rt::draw_set_halign(rt::HAlign::Left);
        rt::draw_set_valign(rt::VAlign::Middle);
        rt::draw_text_transformed(column_left + size * 1.5, y, ltext(entries[i].text), scale, scale, 0);
    }
}

void label(const game_main& gm, double x, double y, int text, double w, double h) {
    rt::draw_set_font(fo_big);
    const double s = fit_scale(ltext(text), w / global.SCME, h / global.SCMR, label_scale / global.SCME);
    centred_text(x, y, ltext(text), s, gm.ColorW);
}

} // namespace

void sc_game_table_today(game_main& gm) {
    gm.MenuType = "Menu";
    const double xx = global.Camera_w / 2;
    sc_draw_rectangle_border_alpha_wide(gm, xx, title_y / global.SCMR, gm.Color1, gm.BorderMain, global.AlphaMain);
    label(gm, xx, title_y / global.SCMR, txt_your_table_today, gm.RWW, gm.RHW);
    key(gm, grid(gm));
    const bool back = sc_draw_rectangle_border_alpha_largest(gm, xx, back_y / global.SCMR, gm.Color4, gm.BorderMain,
                                                             global.AlphaMain);
    label(gm, xx, back_y / global.SCMR, txt_back, gm.RWL, gm.RHL);
    if (!back) return;
    rt::audio_play_sound(gm.S_Click, 1, false);
    gm.GMenu = screen_game_menu;
    set_menu_delay();
}
