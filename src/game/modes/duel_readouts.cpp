// Positions are told as the half's own player sees them, in from their
// screen edge and right of the centre; duel_half.h turns them for the top.
#include "game/modes/duel_readouts.h"

#include <algorithm>
#include <string>

#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "game/core/questions.h"
#include "game/modes/duel_half.h"
#include "localization/language.h"
#include "runtime/draw.h"
#include "shell/text_fit.h"

namespace {

constexpr double status_left = 1350; // round read-out from the centre, leftwards
constexpr double status_right = 450; // points read-out from the centre, rightwards
constexpr double keypad_first = 150; // centre of the keypad's nearest row
constexpr double keypad_rows = 880;  // four rows of 220
constexpr double question_gap = 20;  // between the status row and the question box
constexpr double question_drop = 10; // question texts sit a little lower on the screen
constexpr double overlay_in = 500;   // overlay centre in from the edge
constexpr double overlay_grow = 1.6;  // the overlay's texts at most this many times the base scale
// Each overlay line fits a box of this share of the overlay's height around
// it: less than its half, so the overlay's own margin holds at its edges.
constexpr double overlay_room = 0.38;

struct Side {
    DuelHalf half;
    int score;
    const std::string& typed;
    int lost, won; // the `Win` values of this player's defeat and victory
};

double icon_w() { return rt::sprite_get_width(spr_round) / global.SCME; }

// The question box's centre in from the half's edge: past the status row.
double question_from_edge() {
    return keypad_first / global.SCME + keypad_rows / global.SCMR + 2 * rt::sprite_get_height(spr_points) / global.SCME +
           question_gap / global.SCMR;
}

// Icon at `from_centre`, its read-out one icon width further on, both as the
// player reads them; `grow` is the row's size as a share of its full size.
void icon_and_text(const game_main& gm, Side s, rt::SpriteId icon, double from_centre, double y,
                   const std::string& text, double grow) {
    const double base = grow / global.SCME, turn = duel_turn(s.half);
    rt::draw_sprite_ext(icon, 0, duel_x(s.half, from_centre), y, base, base, turn, gm.Color4, 1);
    rt::draw_text_transformed(duel_x(s.half, from_centre + grow * icon_w()), y, text, 2 * base, 2 * base, turn);
}

void status_row(const game_main& gm, Side s) {
    rt::draw_set_font(fo_bigger);
    rt::draw_set_color(gm.Color4);
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Middle);
    // The row stands midway between the keypad's inner keys and the question
    // box and shrinks, icons with it, to keep clear of both (on a phone its
    // full size would reach into the keys).
    const double keys = (keypad_first + keypad_rows * 3 / 4 + gm.RHD / 2) / global.SCMR;
    const double question = question_from_edge() - gm.RHR / 2 / global.SCMR;
    const double y = duel_y(s.half, (keys + question) / 2), room = question - keys, full = 2 / global.SCME;
    const std::string round = std::to_string(gm.Round) + "/" + std::to_string(gm.RoundMax);
    const double grow = fit_scale({round, std::to_string(s.score)}, global.Camera_w, room, full, 0, Glyphs::Digits) / full;
    // Both players read the round counter at their far left: right of centre
    // there is no room for "10/10" before the screen edge.
    icon_and_text(gm, s, spr_round, -status_left / global.SCME + icon_w(), y, round, grow);
    icon_and_text(gm, s, spr_points, status_right / global.SCME + icon_w(), y, std::to_string(s.score), grow);
}

void question_box(game_main& gm, Side s) {
    const double x = global.Camera_w / 2, y = duel_y(s.half, question_from_edge());
    sc_draw_rectangle_border_alpha_result(gm, x, y, gm.Color1, gm.BorderMain, global.AlphaMain);
    rt::draw_set_font(fo_biggest);
    rt::draw_set_color(gm.ColorW);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    const std::string text =
        std::to_string(gm.Number_1) + gm.TXT_multiplier + std::to_string(gm.Number_2) + "= " + s.typed;
    const double scale = 2 / global.SCME;
    rt::draw_text_transformed(x, y + question_drop / global.SCME, text, scale, scale, duel_turn(s.half));
    sc_question_shown(gm); // once for both halves
}

void overlay(game_main& gm, Side s) {
    if (gm.Win < 3 || gm.Win > 5) return;
    const double x = global.Camera_w / 2, base = 1 / global.SCME, turn = duel_turn(s.half);
    sc_draw_rectangle_border_alpha_victory(gm, x, duel_y(s.half, overlay_in / global.SCMR), gm.ColorW, gm.BorderMain,
                                           1);
    const int headline = gm.Win == s.won ? txt_victory : gm.Win == s.lost ? txt_lost : txt_draw;
    rt::draw_set_color(gm.ColorB);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    // The headline stands in the half of the box nearer the screen centre, the
    // points in the other, above each other as the player reads them. Both grow
    // together to fill their halves, as far as the wider keeps inside its own,
    // so the two never meet.
    const std::string points = ltext_labelled(txt_points, std::to_string(s.score));
    const double w = gm.RWV / global.SCME, h = overlay_room * gm.RHV / global.SCMR, wanted = overlay_grow * base;
    const double overlay_line = gm.RHV / 4; // each line at the middle of its half
    rt::draw_set_font(fo_biggest);
    double grow = fit_scale(ltext(headline), w, h, wanted);
    rt::draw_set_font(fo_bigger);
    grow = std::min(grow, fit_scale(points, w, h, wanted)) / base;
    rt::draw_set_font(fo_biggest);
    rt::draw_text_transformed(x, duel_y(s.half, (overlay_in + overlay_line) / global.SCMR), ltext(headline),
                              base * grow, base * grow, turn);
    rt::draw_set_font(fo_bigger);
    rt::draw_text_transformed(x, duel_y(s.half, (overlay_in - overlay_line) / global.SCMR), points, base * grow,
                              base * grow, turn);
}

void readouts(game_main& gm, Side s) {
    status_row(gm, s);
    question_box(gm, s);
    overlay(gm, s);
}

} // namespace

double duel_question_reach(const game_main& gm) { return question_from_edge() + gm.RHR / 2 / global.SCMR; }

void sc_game_mode_battle_bot(game_main& gm) { readouts(gm, {DuelHalf::Bottom, gm.ScoreBot, gm.NumberResultBot, 3, 4}); }

void sc_game_mode_battle_top(game_main& gm) { readouts(gm, {DuelHalf::Top, gm.ScoreTop, gm.NumberResultTop, 4, 3}); }
