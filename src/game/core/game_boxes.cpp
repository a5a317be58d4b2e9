// One drawing and hit-testing routine behind all seventeen box kinds.
#include "game/core/game_boxes.h"

#include "game/core/game_main.h"
#include <optional>

#include "runtime/draw.h"
#include "runtime/keys.h"
#include "runtime/runtime.h"
#include "shell/global.h"

namespace {

using K = rt::Control;
// Leaving out the control only hides the box from the keys; box() still draws it and reports a
// pointer release on it.
constexpr std::optional<rt::Control> inert; // a box no key acts on
// Compared with GMenu in box(), so this is the number of the duel's screen.
constexpr int duel = 2;                      // both players share the screen by touch: no keys
constexpr double focus_ring = 2;             // focus frame, in bands

// The keyboard focus: a dark frame inside the box's edge (game boxes have no hover look of their own).
void focus_frame(const game_main& gm, double x1, double y1, double x2, double y2, double band) {
    // The thickness follows the bottom band, so a band of 5 gives a frame of 10. All four strips
    // lie inside the given edges, so the focus never makes a box larger.
    const double t = band * focus_ring;
    rt::draw_set_color(gm.ColorB);
    rt::draw_set_alpha(1);
    rt::draw_rectangle(x1, y1, x2, y1 + t);
    rt::draw_rectangle(x1, y2 - t, x2, y2);
    // The side strips fill only the height left between the top and bottom strips.
    rt::draw_rectangle(x1, y1 + t, x1 + t, y2 - t);
    rt::draw_rectangle(x2 - t, y1 + t, x2, y2 - t);
}

// Draws a w x h box (layout units) centred on (x, y) and reports a release
// inside it, edges included. `end_button` adds the overlay rule of the end kind;
// `key` is what the box is for a key.
bool box(const game_main& gm, double w, double h, double x, double y, rt::Color colour, double band, double alpha,
         std::optional<rt::Control> key, bool end_button = false) {
    // Layout units become scene units by dividing by the scale of each axis, then by 2 for the
    // distance from the centre. A width of 600 with SCME 2 is 300 in the scene, so the box reaches
    // 150 to each side of x.
    const double half_w = w / global.SCME / 2;
    const double half_h = h / global.SCMR / 2;
    const double x1 = x - half_w, y1 = y - half_h, x2 = x + half_w, y2 = y + half_h;
    rt::draw_set_color(colour);
    rt::draw_set_alpha(alpha);
    rt::draw_rectangle(x1, y1, x2, y2);
    // The band is black laid over the fill with its own opacity, so it darkens whatever colour the
    // box has. It lies within the box's height and is part of the area that can be tapped.
    rt::draw_set_color(rt::c_black);
    rt::draw_set_alpha(gm.AlphaBorder);
    rt::draw_rectangle(x1, y2 - band, x2, y2);
    // Alpha is drawing state that outlives this call, so it goes back to opaque before the caller
    // draws its label.
    rt::draw_set_alpha(1);
    // A control is added anew on each drawing, with the same rectangle the pointer is tested
    // against. Nothing is added on the duel's screen, whatever kind the box is.
    if (key && gm.GMenu != duel) {
        rt::control_add(*key, x1, y1, x2, y2);
        // Offer, End and Keypad boxes are added as controls as well, but only Button boxes get
        // their focus frame here.
        if (*key == K::Button && rt::control_focused(x1, y1, x2, y2)) focus_frame(gm, x1, y1, x2, y2, band);
    }

    // These tests come after the drawing, so a box looks the same during the cool-down and just
    // reports no tap. -1 is the idle value of Menu_delay; any other value blocks the release.
    if (!rt::pointer_released() || global.Menu_delay != -1) return false;
    // Win is above 0 while a result overlay is up, so an end button under it is drawn but cannot
    // be released.
    if (end_button && gm.Win != 0) return false;
    // The pointer is read in scene units, the same as the corners. Since edges count, a release
    // exactly on an edge shared by two boxes is reported by both.
    const double px = rt::pointer_scene_x(), py = rt::pointer_scene_y();
    return px >= x1 && px <= x2 && py >= y1 && py <= y2;
}

} // namespace

// clang-format off
bool sc_draw_rectangle_border_alpha_wide(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWW, gm.RHW, x, y, c, band, a, inert); }
bool sc_draw_rectangle_border_alpha_big(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWB, gm.RHB, x, y, c, band, a, K::Button); }
bool sc_draw_rectangle_border_alpha_small(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWS, gm.RHS, x, y, c, band, a, K::Button); }
bool sc_draw_rectangle_border_alpha_text(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWT, gm.RHT, x, y, c, band, a, inert); }
bool sc_draw_rectangle_border_alpha_largest(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWL, gm.RHL, x, y, c, band, a, K::Button); }
// The five kinds ending in _h take their width from the box-size table and their height from the
// caller, in layout units; box() does the scaling.
bool sc_draw_rectangle_border_alpha_wide_h(game_main& gm, double x, double y, double h, rt::Color c, double band, double a) { return box(gm, gm.RWW, h, x, y, c, band, a, inert); }
bool sc_draw_rectangle_border_alpha_big_h(game_main& gm, double x, double y, double h, rt::Color c, double band, double a) { return box(gm, gm.RWB, h, x, y, c, band, a, K::Button); }
bool sc_draw_rectangle_border_alpha_small_h(game_main& gm, double x, double y, double h, rt::Color c, double band, double a) { return box(gm, gm.RWS, h, x, y, c, band, a, K::Button); }
bool sc_draw_rectangle_border_alpha_text_h(game_main& gm, double x, double y, double h, rt::Color c, double band, double a) { return box(gm, gm.RWT, h, x, y, c, band, a, inert); }
bool sc_draw_rectangle_border_alpha_largest_h(game_main& gm, double x, double y, double h, rt::Color c, double band, double a) { return box(gm, gm.RWL, h, x, y, c, band, a, K::Button); }
bool sc_draw_rectangle_border_alpha_dial(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWD, gm.RHD, x, y, c, band, a, inert); }
// An offer is registered as its own kind of control, so box() draws no focus frame for it.
bool sc_draw_rectangle_border_alpha_choose(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWCH, gm.RHCH, x, y, c, band, a, K::Offer); }
bool sc_draw_rectangle_border_alpha_result(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWR, gm.RHR, x, y, c, band, a, inert); }
// The last argument turns on the overlay rule, which only the two end kinds use.
bool sc_draw_rectangle_border_alpha_end(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWE, gm.RHE, x, y, c, band, a, K::End, true); }
// The factor applies to both sides before scaling, so the proportions hold: size 1.5 turns a 200 x
// 100 box into 300 x 150. The centre and the band stay as given.
bool sc_draw_rectangle_border_alpha_end_sized(game_main& gm, double x, double y, double size, rt::Color c, double band, double a) { return box(gm, gm.RWE * size, gm.RHE * size, x, y, c, band, a, K::End, true); }
bool sc_draw_rectangle_border_alpha_dial_large(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWDL, gm.RHDL, x, y, c, band, a, K::Keypad); }
bool sc_draw_rectangle_border_alpha_result_large(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWRL, gm.RHRL, x, y, c, band, a, inert); }
bool sc_draw_rectangle_border_alpha_multiplies(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWM, gm.RHM, x, y, c, band, a, K::Button); }
bool sc_draw_rectangle_border_alpha_quiz(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWQ, gm.RHQ, x, y, c, band, a, K::Button); }
// Has the size of the quiz box but no control. A release on it is still returned, so a caller that
// only shows the row has to ignore the result.
bool sc_draw_rectangle_border_alpha_quiz_row(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWQ, gm.RHQ, x, y, c, band, a, inert); }
bool sc_draw_rectangle_border_alpha_victory(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWV, gm.RHV, x, y, c, band, a, inert); }
bool sc_draw_rectangle_border_alpha_tutorial(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWTU, gm.RHTU, x, y, c, band, a, inert); }
bool sc_draw_rectangle_border_alpha_tutorial_smaller(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWTS, gm.RHTS, x, y, c, band, a, inert); }
bool sc_draw_rectangle_border_alpha_tutorial_dial(game_main& gm, double x, double y, rt::Color c, double band, double a) { return box(gm, gm.RWTD, gm.RHTD, x, y, c, band, a, K::Button); }
// clang-format on
