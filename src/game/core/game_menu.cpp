// The game menu: style, difficulty and mode, the description, Back and Start.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "game/core/menu_description.h"
#include "game/core/menu_hint.h"
#include "game/core/menu_rows.h"
#include "game/core/screens.h"
#include "localization/language.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "shell/cloud.h"
#include "shell/global.h"
#include "shell/kestro.h"
#include "shell/text_fit.h"

namespace {

// In layout units; at_x divides by SCME, so with a scale of 2 each box of a pair stands 350 scene
// units from the centre.
constexpr double pair_offset = 700; // paired boxes left and right of the centre
constexpr double label_drop = 5;    // labels sit a little below their box's centre

// Odd modes stand on the left and even ones on the right: mode 3 gives 2 % 2 == 0, hence -1.
constexpr double mode_side(int mode) { return (mode - 1) % 2 == 0 ? -1 : +1; }
// While Tricky facts is chosen, "Your table" stands in the free place after the last mode.
constexpr int table_place = mode_count + 1;
// An odd count leaves the right place of the last row empty. With 7 modes the table takes place 8,
// and (8 + 1) / 2 = 4 must be the number of rows. Adding a single mode breaks this and stops the
// build.
static_assert(mode_count % 2 == 1 && (table_place + 1) / 2 == menu_mode_rows,
              "the box of the table needs a free place beside the last mode");
// Two modes share a row: 1 and 2 use index 0, 3 and 4 use index 1. The place of the table works
// with the same sum.
double mode_row_y(const MenuRows& r, int mode) { return r.mode_y[static_cast<std::size_t>((mode - 1) / 2)]; }

using Box = bool (*)(game_main&, double, double, double, rt::Color, double, double);

// Side -1 is left, +1 right and 0 the centre of the camera's width.
double at_x(double side) { return global.Camera_w / 2 + side * pair_offset / global.SCME; }
double at_y(double layout_y) { return layout_y / global.SCMR; }

// Label scales, one per group of boxes that belong together: the titles, and
// every option with Back and Start. Each shrinks where its longest text would
// leave its box (the tablet's short boxes, long translations).
struct LabelScales {
    double titles, options;
};

// Used both for fitting and for drawing, so a scale is chosen with the same shift the label gets
// on screen.
double drop() { return label_drop / global.SCMR; }

// Sets the font that label() draws with before any text is fitted. The end height is passed in
// because a long description can change it, and Back and Start must fit the height they really
// get.
LabelScales label_scales(const game_main& gm, const MenuRows& r, double end_height) {
    rt::draw_set_font(fo_big);
    const double wanted = r.label_scale;
    auto fit = [&](std::initializer_list<int> ids, double w, double h) {
        double s = wanted;
        // The smallest scale wins, starting from the wanted one, so a group can shrink but never
        // grow past it.
        for (const int id : ids) s = std::min(s, fit_scale(ltext(id), w / global.SCME, h / global.SCMR, wanted, drop()));
        return s;
    };
    double mode_names = wanted;
    for (const GameModeEntry& m : game_modes) mode_names = std::min(mode_names, fit({m.text}, gm.RWS, r.mode_h));
    // Style, difficulty, mode names, Back and Start share one scale. If Start fits only at 0.7
    // while the rest would fit at 0.9, all are drawn at 0.7.
    const double options = std::min({fit({txt_choice, txt_write, txt_small, txt_large}, gm.RWB, r.option_h), mode_names,
                                     fit({txt_back, txt_start}, gm.RWL, end_height)});
    return {fit({txt_game_style, txt_difficulty, txt_game_modes}, gm.RWW, r.title_h), options};
}

void label(const game_main& gm, double x, double y, const std::string& text, double scale) {
    rt::draw_set_font(fo_big);
    rt::draw_set_color(gm.ColorW);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_text_transformed(x, y + drop(), text, scale, scale, 0);
}
void label(const game_main& gm, double x, double y, int text, double scale) { label(gm, x, y, ltext(text), scale); }

// Differs from label() in its font and in taking the scale from the description's own layout, so a
// long description does not shrink the other labels.
void description_label(const game_main& gm, double x, double y, const MenuDescription& d) {
    rt::draw_set_font(fo_text);
    rt::draw_set_color(gm.ColorW);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_text_transformed(x, y + drop(), d.text, d.scale, d.scale, 0);
}

// A titled box that does nothing when tapped.
void title(game_main& gm, double y, double h, int text, double scale) {
    sc_draw_rectangle_border_alpha_wide_h(gm, at_x(0), at_y(y), h, gm.Color1, gm.BorderMain, global.AlphaMain);
    label(gm, at_x(0), at_y(y), text, scale);
}

// One box of a pair of options; `selected` draws the highlight over it (as
// does the flash of a row Start found unchosen). Returns true when tapped
// while the options are free.
bool option(game_main& gm, Box box, double side, double y, double h, int text, bool locked, bool selected, double scale) {
    // A locked box is drawn in ColorB without a highlight and still takes the release; the tap is
    // dropped only in the return value.
    const double x = at_x(side);
    const bool tapped = box(gm, x, at_y(y), h, locked ? gm.ColorB : gm.Color2, gm.BorderMain, global.AlphaMain);
    if (!locked && selected) box(gm, x, at_y(y), h, gm.Color2S, gm.BorderMain, global.AlphaMain); // same release, ignored
    label(gm, x, at_y(y), text, scale);
    return tapped && !locked;
}

void click(game_main& gm) { rt::audio_play_sound(gm.S_Click, 1, false); }

// Copies the mode's table entry into the controller. DifficultyRange is not touched, because
// sc_start derives it from the lock and the difficulty when the game begins.
void choose_mode(game_main& gm, int mode) {
    const GameModeEntry& m = game_mode(mode);
    gm.GameMode = mode;
    gm.StyleLock = m.style_lock;
    // A mode marked `unchanged` keeps the style the player had; the difficulty below follows the
    // same rule.
    if (m.style != unchanged) gm.Style = m.style;
    gm.DifficultyLock = m.difficulty_lock;
    if (m.difficulty != unchanged) gm.Difficulty = m.difficulty;
    gm.DifficultyMultiplies = m.multiplies;
    const auto lang = static_cast<std::size_t>(global.Language);
    // The list is sized when the controller is created, so a language index past its end has to
    // grow it before the write: index 5 needs 6 entries.
    if (lang >= gm.TXX.size()) gm.TXX.resize(lang + 1);
    gm.TXX[lang] = ltext(m.description);
}

// Once global.Menu is no longer "Game", the controller's draw events return early, so this menu
// stops drawing.
void back(game_main& gm) {
    click(gm);
    sc_clouds_destroy_all();
    global.Menu = 1; // the shell's main menu over the idle scene
}

void start(game_main& gm) {
    // Connecting is tested first and so starts whatever the style and difficulty are. It always
    // goes through its own choice screen.
    if (gm.GameMode == screen_connecting) {
        click(gm);
        gm.GMenu = screen_choose_low;
        return sc_start(gm);
    }
    // A missing difficulty matters only when the mode leaves it open; with DifficultyLock 1 a
    // value of 0 does not hold up the start.
    if (gm.Style == 0 || (gm.Difficulty == 0 && gm.DifficultyLock == 0)) {
        click(gm); // nothing starts: the row still to choose flashes
        return menu_hint_start(gm);
    }
    click(gm);
    // Mode numbers double as screen numbers, so an unlocked mode 3 opens screen 3 at once. A mode
    // on a chosen multiplier goes to the choice screen first.
    gm.GMenu = gm.DifficultyLock == 0 ? gm.GameMode : screen_choose;
    sc_start(gm);
}

// Returns a reference, so the fallback is a static string that outlives the call. A language
// without an entry shows an empty description.
const std::string& description(const game_main& gm) {
    static const std::string none;
    const auto lang = static_cast<std::size_t>(global.Language);
    return lang < gm.TXX.size() ? gm.TXX[lang] : none;
}

} // namespace

void sc_draw_game_menu(game_main& gm) {
    // Read by on_draw_begin in the next frame to pick the menu background.
    gm.MenuType = "Menu";
    using B = Box;
    const B big = sc_draw_rectangle_border_alpha_big_h, small = sc_draw_rectangle_border_alpha_small_h;
    // Read once, before the mode boxes: a mode picked further down changes the locks of the style
    // and difficulty rows from the next frame on.
    const bool sl = gm.StyleLock == 1, dl = gm.DifficultyLock == 1;

    // The order matters: the rows give the places the description starts from, and the description
    // settles the height of Back and Start that the label scales need.
    const MenuRows r = menu_rows(gm);
    const MenuDescription d = menu_description(gm, description(gm), r.description_y, r.end_y, menu_page_margin);
    const LabelScales ls = label_scales(gm, r, d.end_height);
    const double o = ls.options, oh = r.option_h, mh = r.mode_h;

    const double style_y = r.option_y[0], difficulty_y = r.option_y[1];
    title(gm, r.title_y[0], r.title_h, txt_game_style, ls.titles);
    const bool style_lit = menu_hint_lit(gm, MenuRow::Style), difficulty_lit = menu_hint_lit(gm, MenuRow::Difficulty);
    // The highlight is worked out before the tap is handled, so a newly picked box lights up in
    // the next frame. Both comma-joined actions belong to the `if`.
    if (option(gm, big, -1, style_y, oh, txt_choice, sl, gm.Style == 1 || style_lit, o)) click(gm), gm.Style = 1;
    if (option(gm, big, +1, style_y, oh, txt_write, sl, gm.Style == 2 || style_lit, o)) click(gm), gm.Style = 2;
    title(gm, r.title_y[1], r.title_h, txt_difficulty, ls.titles);
    // The range is set along with the difficulty, so the two agree even before Start sets it
    // again.
    if (option(gm, big, -1, difficulty_y, oh, txt_small, dl, gm.Difficulty == 1 || difficulty_lit, o)) click(gm), gm.Difficulty = 1, gm.DifficultyRange = gm.DifficultyRangeEasy;
    if (option(gm, big, +1, difficulty_y, oh, txt_large, dl, gm.Difficulty == 2 || difficulty_lit, o)) click(gm), gm.Difficulty = 2, gm.DifficultyRange = gm.DifficultyRangeHard;
    title(gm, r.title_y[2], r.title_h, txt_game_modes, ls.titles);
    for (int mode = 1; mode <= mode_count; ++mode) {
        const GameModeEntry& m = game_mode(mode);
        if (option(gm, small, mode_side(mode), mode_row_y(r, mode), mh, m.text, false, gm.GameMode == mode, o)) click(gm), choose_mode(gm, mode);
    }
    // Reads GameMode after the loop, so the box appears or goes in the same frame as the tap that
    // changed the mode.
    if (gm.GameMode == screen_tricky) {
        rt::draw_set_font(fo_big);
        // Fitted on its own, starting from the shared scale, so a long translation here leaves the
        // other options as they are.
        const double t = std::min(o, fit_scale(ltext(txt_your_table), gm.RWS / global.SCME, mh / global.SCMR, o, drop()));
        // Goes straight to the table's screen without sc_start, so it has to set the cool-down
        // itself; otherwise this release could reach a box there.
        if (option(gm, small, mode_side(table_place), mode_row_y(r, table_place), mh, txt_your_table, false, false, t))
            click(gm), gm.GMenu = screen_table_today, set_menu_delay();
    }
    // A grown description pushes Back and Start down, then into their tops.
    const double end_h = d.end_height, end_y = d.end_y;
    // The result is dropped, since the description is only shown.
    sc_draw_rectangle_border_alpha_text_h(gm, at_x(0), at_y(d.y), d.height, gm.Color3, gm.BorderMain, global.AlphaMain);
    description_label(gm, at_x(0), at_y(d.y), d);
    if (sc_draw_rectangle_border_alpha_largest_h(gm, at_x(-1), at_y(end_y), end_h, gm.Color4, gm.BorderMain, global.AlphaMain)) back(gm);
    label(gm, at_x(-1), at_y(end_y), txt_back, o);
    // Comes before Start is handled, so a flash begun by this frame's tap is first stepped in the
    // next frame, when the rows above can first show it.
    menu_hint_step(gm);
    // start() may switch GMenu, but the rest of this routine still runs, so the menu is drawn
    // whole in its last frame.
    if (sc_draw_rectangle_border_alpha_largest_h(gm, at_x(+1), at_y(end_y), end_h, gm.Color4, gm.BorderMain, global.AlphaMain)) start(gm);
    label(gm, at_x(+1), at_y(end_y), txt_start, o);
}
