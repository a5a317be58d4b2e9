// The quiz results: each answer marked right or wrong, then Continue.
#include "game/modes/quiz_result.h"

#include <algorithm>
#include <string>

#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "game/modes/quiz_records.h"
#include "localization/language.h"
#include "runtime/draw.h"
#include "shell/global.h"
#include "shell/text_fit.h"

namespace {

constexpr double first_row = 240;    // centre of row 0 below the top
constexpr double row_pitch = 340;
constexpr double column = 800;       // left and right boxes beside the centre
constexpr double continue_y = 3640;
constexpr double text_scale = 2.5;   // times the base text scale
constexpr rt::Color right_green = rt::make_color_rgb(0, 128, 0);
constexpr rt::FontId row_font = fo_big;

// A text centred on a quiz box, made smaller only where it would leave the box.
void label(const game_main& gm, double x, double y, const std::string& s, double scale) {
    scale = fit_scale(s, gm.RWQ / global.SCME, gm.RHQ / global.SCMR, scale);
    rt::draw_text_transformed(x, y, s, scale, scale, 0);
}

std::string question(const game_main& gm, int i) {
    const auto k = static_cast<std::size_t>(i);
    return std::to_string(gm.QuizN1[k]) + gm.TXT_multiplier + std::to_string(gm.QuizN2[k]) + " = ";
}

// One text scale for the whole screen: 2.5 times the base, or less where the
// longest question of this quiz, or the longer of "Correct" and "Wrong" (one
// column, one size), would leave its box.
double fitted_scale(const game_main& gm) {
    rt::draw_set_font(row_font);
    const double w = gm.RWQ / global.SCME, h = gm.RHQ / global.SCMR;
    double scale = fit_scale({ltext(txt_correct), ltext(txt_wrong)}, w, h, text_scale / global.SCME);
    for (int i = 0; i < static_cast<int>(gm.QuizYR.size()); ++i) {
        const std::string q = question(gm, i);
        scale = std::min({scale, fit_scale(q + sc_quiz_answer_text(gm, i), w, h, scale),
                          fit_scale(q + std::to_string(gm.QuizR[static_cast<std::size_t>(i)]), w, h, scale)});
    }
    return scale;
}

} // namespace

void sc_number_quiz_results(game_main& gm, int i, double x, double y, double scale, rt::Color colour, double border,
                            double alpha) {
    const bool correct = sc_quiz_answer_correct(gm, i);
    const double dx = column / global.SCME;
    // Rows only show: a tap on them does nothing, and keys pass over them to Continue.
    sc_draw_rectangle_border_alpha_quiz_row(gm, x - dx, y, colour, border, alpha);
    sc_draw_rectangle_border_alpha_quiz_row(gm, x, y, colour, border, alpha);
    if (!correct) sc_draw_rectangle_border_alpha_quiz_row(gm, x + dx, y, colour, border, alpha);
    rt::draw_set_font(row_font);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_set_color(rt::c_black);
    label(gm, x - dx, y, question(gm, i) + sc_quiz_answer_text(gm, i), scale);
    label(gm, x, y, ltext(correct ? txt_correct : txt_wrong), scale);
    if (correct) return;
    rt::draw_set_color(right_green);
    label(gm, x + dx, y, question(gm, i) + std::to_string(gm.QuizR[static_cast<std::size_t>(i)]), scale);
}

void sc_game_mode_quiz_result(game_main& gm) {
    gm.MenuType = "Menu";
    const double xx = global.Camera_w / 2, scale = fitted_scale(gm);
    for (int i = 0; i < static_cast<int>(gm.QuizYR.size()); ++i)
        sc_number_quiz_results(gm, i, xx, (first_row + row_pitch * i) / global.SCMR, scale, gm.ColorW, gm.BorderMain,
                               global.AlphaMain);
    const double y = continue_y / global.SCMR;
    const bool go_on = sc_draw_rectangle_border_alpha_quiz(gm, xx, y, gm.ColorW, gm.BorderMain, global.AlphaMain);
    rt::draw_set_font(row_font);
    rt::draw_set_color(rt::c_black);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    label(gm, xx, y, ltext(txt_continue), scale);
    if (go_on) sc_pause(gm);
}
