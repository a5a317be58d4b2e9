// Layout of the single-player screen's shared parts, in layout units.
#include "game/core/single_player.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "game/core/answer_area.h"
#include "game/core/answer_input.h"
#include "game/core/fact_watch.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "game/core/questions.h"
#include "localization/language.h"
#include "runtime/draw.h"
#include "shell/global.h"
#include "shell/text_fit.h"

namespace {

constexpr double bar_top = 100;         // top margin of the bar
constexpr double bar_half_width = 1350; // the bar spans the question box
constexpr double text_gap = 80;         // from an icon to its read-out
constexpr double question_drop = 880;   // question box centre below the top, beside SH/2
constexpr double seconds_drop = 900;    // seconds line below the question box centre
constexpr double glyph_shift = 10;      // the turned "=" sits a little right of centre
constexpr double overlay_line = 100;    // overlay lines above and below the centre
constexpr double question_fill = 0.92;  // widest share of the question box a question may take

double xx() { return global.Camera_w / 2; }
double icon_w() { return rt::sprite_get_width(spr_round) / global.SCME; }
double icon_h() { return rt::sprite_get_height(spr_round) / global.SCME; }
double bar_y() { return bar_top / global.SCMR + icon_h() / 2; }

void text(double x, double y, const std::string& s, double scale) { rt::draw_text_transformed(x, y, s, scale, scale, 0); }

} // namespace

bool sc_single_top_bar(game_main& gm, const std::string& counter, rt::FontId font, double text_scale,
                       bool with_score) {
    const double y = bar_y(), left = xx() - bar_half_width / global.SCME, base = 1 / global.SCME;
    rt::draw_sprite_ext(spr_round, 0, left + icon_w() / 2, y, base, base, 0, gm.Color4, 1);
    if (with_score) rt::draw_sprite_ext(spr_points, 0, xx() + icon_w() / 2, y, base, base, 0, gm.Color4, 1);
    rt::draw_set_font(font);
    rt::draw_set_color(gm.Color4);
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Middle);
    text(left + icon_w() + text_gap / global.SCME, y, counter, text_scale / global.SCME);
    if (with_score) text(xx() + icon_w() + text_gap / global.SCME, y, std::to_string(gm.Score), text_scale / global.SCME);
    return sc_end_button(gm, xx() + (bar_half_width - gm.RWE / 2) / global.SCME, y);
}

bool sc_end_button(game_main& gm, double x, double y, double size) {
    const double base = size / global.SCME;
    const bool tapped = sc_draw_rectangle_border_alpha_end_sized(gm, x, y, size, gm.Color4, gm.BorderMain, global.AlphaMain);
    rt::draw_set_font(fo_bigger);
    rt::draw_set_color(gm.ColorW);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_text_transformed(x + glyph_shift * base, y, "=", 3 * base, 3 * base, 90);
    return tapped;
}

double sc_question_box_y() { return question_drop / global.SCMR + icon_h() / 2; }

void sc_question_box(game_main& gm, double text_scale) {
    const double y = sc_question_box_y();
    sc_draw_rectangle_border_alpha_result_large(gm, xx(), y, gm.Color1, gm.BorderMain, global.AlphaMain);
    rt::draw_set_font(fo_biggest);
    rt::draw_set_color(gm.ColorW);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    const std::string question = std::to_string(gm.Number_1) + gm.TXT_multiplier + std::to_string(gm.Number_2) + "= ";
    sc_question_shown(gm);
    // Large questions at three times the base scale would run out of the box:
    // shrink to fit the longest answer, so the size holds while typing.
    const double fit = question_fill * gm.RWRL / global.SCME / rt::string_width(question + "888");
    text(xx(), y, question + gm.NumberResult, std::min(text_scale / global.SCME, fit));
}

void sc_seconds_line(game_main& gm, int frames) {
    const long seconds = std::lround(static_cast<double>(frames) / global.Game_speed);
    rt::draw_set_font(fo_biggest);
    rt::draw_set_color(gm.Color4);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    // As wide as the result box drawn over it at most, so that box hides it
    // whole: one size for any two-digit count in every plural form.
    double scale = 3 / global.SCME;
    for (const int n : {1, 2, 5, 60})
        scale = std::min(scale, fit_scale("88 " + ltext_n(txt_seconds, n), gm.RWV / global.SCME, gm.RHV / global.SCMR, scale));
    text(xx(), sc_question_box_y() + seconds_drop / global.SCMR, std::to_string(seconds) + " " + ltext_n(txt_seconds, seconds),
         scale);
}

void sc_result_overlay(game_main& gm) {
    const double x = xx(), y = global.Camera_h / 2, base = 1 / global.SCME;
    sc_draw_rectangle_border_alpha_victory(gm, x, y, gm.ColorW, gm.BorderMain, 1);
    rt::draw_set_color(gm.ColorB);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    if (gm.Win == 1) {
        rt::draw_set_font(fo_biggest);
        text(x, y - overlay_line / global.SCMR, ltext(txt_finished), base);
        rt::draw_set_font(fo_bigger);
        text(x, y + overlay_line / global.SCMR, ltext_labelled(txt_points, std::to_string(gm.Score)), base);
    } else if (gm.Win == 2) {
        rt::draw_set_font(fo_biggest);
        text(x, y, ltext(txt_times_up), base);
    }
}

void sc_countdown_course(game_main& gm, int& countdown, double question_scale) {
    static constexpr AnswerRoutines answers{sc_number_enter_choose_time, sc_number_remove_choose, sc_number_add,
                                            sc_number_remove, sc_number_enter_time};
    gm.MenuType = "Game";
    sc_fact_watch(gm);
    if (gm.Win == 0) {
        // From n the count reaches -1 after n + 1 frames; the next one loses.
        if (countdown >= 0) countdown -= 1;
        else sc_fact_answer(gm, false), sc_win_no(gm); // the question standing is missed
    }
    const std::string rounds = std::to_string(gm.Round) + "/" + std::to_string(gm.RoundMax);
    if (sc_single_top_bar(gm, rounds, fo_big, 3)) sc_pause(gm);
    sc_seconds_line(gm, countdown);
    sc_question_box(gm, question_scale);
    if (gm.Win == 0) sc_answer_area(gm, answers);
    if (gm.Win != 0) sc_result_overlay(gm);
}
