#include "game/core/menu_rows.h"

#include <algorithm>
#include <initializer_list>

#include "assets/assets.h"
#include "game/core/game_main.h"
#include "game/core/menu_description.h"
#include "localization/language.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "shell/global.h"
#include "shell/text_fit.h"

namespace {

constexpr double label_scale = 2.25, label_drop = 5;
constexpr double page_margin = menu_page_margin;

// The page's spacing, in layout units from the top.
constexpr int extra_rows = menu_mode_rows > 4 ? menu_mode_rows - 4 : 0;
struct Squeeze {
    double section, row, description;
};
constexpr Squeeze squeeze{40, 40, 30};
constexpr double style_title_y = 150;
constexpr double section_pitch = 720 - extra_rows * squeeze.section; // from one section's title to the next one's
constexpr double options_drop = 360;                                  // from a title to its pair of options
constexpr double modes_title_y = style_title_y + 2 * section_pitch;
constexpr double first_mode_row_y = modes_title_y + 250;
constexpr double mode_row_pitch = 270 - extra_rows * squeeze.row;
constexpr double description_drop = 320 - extra_rows * squeeze.description; // from the last mode row to the description
constexpr double buttons_y = 3440;

// Texts are wanted at least at four fifths of 2 mm capitals before the rows give up spacing.
constexpr double least_share = 0.8;
constexpr double least_gap = 14; // between two rows that gave up their spacing

MenuRows laid_out_as_designed(const game_main& gm) {
    MenuRows r{};
    for (int i = 0; i < 3; ++i) r.title_y[i] = style_title_y + i * section_pitch;
    for (int i = 0; i < 2; ++i) r.option_y[i] = r.title_y[i] + options_drop;
    for (int i = 0; i < menu_mode_rows; ++i) r.mode_y[i] = first_mode_row_y + i * mode_row_pitch;
    r.title_h = gm.RHW, r.option_h = gm.RHB, r.mode_h = gm.RHS;
    r.description_y = r.mode_y.back() + description_drop;
    r.end_y = buttons_y;
    r.label_scale = label_scale / global.SCME;
    return r;
}

// The height (layout units) the labels `ids` need in boxes `w` wide to stand at `s`.
double need(std::initializer_list<int> ids, double w, double s) {
    double h = 0;
    for (const int id : ids)
        h = std::max(h, fit_height(ltext(id), w / global.SCME, 1, s, label_drop / global.SCMR) * global.SCMR);
    return h;
}

struct Needs {
    double title, option, mode, end, description;
};

// What the rows need for their labels at `s` and the longest description at `shrink` of its readable size.
Needs needs(const game_main& gm, double s, double shrink) {
    rt::draw_set_font(fo_big);
    Needs n{need({txt_game_style, txt_difficulty, txt_game_modes}, gm.RWW, s),
            need({txt_choice, txt_write, txt_small, txt_large}, gm.RWB, s), need({txt_your_table}, gm.RWS, s),
            need({txt_back, txt_start}, gm.RWL, s), 0};
    for (const GameModeEntry& m : game_modes) n.mode = std::max(n.mode, need({m.text}, gm.RWS, s));
    for (const GameModeEntry& m : game_modes)
        n.description = std::max(n.description, menu_description_height(gm, ltext(m.description), shrink));
    return n;
}

// The scale of 2 mm capitals (at least the designed size) times `share`, for the labels.
double readable_label(double share) {
    rt::draw_set_font(fo_big);
    return rt::text_whole_pixel_scale(std::max(label_scale / global.SCME, phone_readable_scale(global.Camera_w)) * share, true);
}

// The boxes top to bottom: titles and options, the rows of modes, the
// description's place and Back and Start; a box's centre and height.
struct Row {
    double y, h;
};
constexpr std::size_t row_count = 5 + menu_mode_rows + 2;

std::array<Row, row_count> rows_of(const MenuRows& r, const game_main& gm) {
    std::array<Row, row_count> out{};
    std::size_t i = 0;
    for (int t = 0; t < 3; ++t) {
        out[i++] = {r.title_y[t], r.title_h};
        if (t < 2) out[i++] = {r.option_y[t], r.option_h};
    }
    for (const double y : r.mode_y) out[i++] = {y, r.mode_h};
    out[i++] = {r.description_y, gm.RHT};
    out[i++] = {r.end_y, gm.RHL};
    return out;
}

MenuRows laid_out(const game_main& gm) {
    const MenuRows designed = laid_out_as_designed(gm);
    if (!on_phone_page()) return designed;
    const double fingertip = std::min(gm.RHL, menu_fingertip());
    // Room the description has as designed: down to Back and Start at a fingertip's height.
    const double designed_room = global.Developer_height - page_margin - fingertip -
                                 (buttons_y - gm.RHL / 2 - designed.description_y - gm.RHT / 2) -
                                 (designed.description_y - gm.RHT / 2);
    const double least = readable_label(least_share);
    const Needs at_least = needs(gm, least, least_share);
    if (at_least.title <= gm.RHW && at_least.option <= gm.RHB && at_least.mode <= gm.RHS && at_least.end <= fingertip &&
        at_least.description <= designed_room)
        return designed;

    const auto designed_rows = rows_of(designed, gm);
    std::array<double, row_count - 1> gaps{};
    double spare = 0; // what the designed gaps have over the least
    for (std::size_t i = 0; i + 1 < row_count; ++i) {
        gaps[i] = designed_rows[i + 1].y - designed_rows[i + 1].h / 2 - designed_rows[i].y - designed_rows[i].h / 2;
        spare += gaps[i] - least_gap;
    }
    // The largest share of 2 mm the page holds with the rows at their least spacing.
    for (double shrink = 1; shrink >= read_least_shrink; shrink -= read_shrink_step) {
        const double s = readable_label(shrink);
        const Needs n = needs(gm, s, shrink);
        const double option_h = std::clamp(n.option, std::min(fingertip, gm.RHB), gm.RHB);
        const double end_h = std::max(fingertip, n.end);
        const double boxes = 3 * n.title + 2 * option_h + menu_mode_rows * n.mode + n.description + end_h;
        const double room = global.Developer_height - 2 * page_margin - boxes - (row_count - 1) * least_gap;
        if (room < 0 && shrink - read_shrink_step >= read_least_shrink) continue;
        // The room left goes back to the gaps, each its share of what it had over the least.
        const double back = std::clamp(room / std::max(spare, 1.0), 0.0, 1.0);
        MenuRows r = designed;
        r.title_h = n.title, r.option_h = option_h, r.mode_h = n.mode;
        r.label_scale = std::max(designed.label_scale, s);
        double y = page_margin;
        std::size_t i = 0;
        auto place = [&](double h) {
            const double centre = y + h / 2;
            if (i < gaps.size()) y += h + least_gap + back * (gaps[i] - least_gap);
            ++i;
            return centre;
        };
        for (int t = 0; t < 3; ++t) {
            r.title_y[t] = place(r.title_h);
            if (t < 2) r.option_y[t] = place(r.option_h);
        }
        for (double& m : r.mode_y) m = place(r.mode_h);
        r.description_y = place(gm.RHT);
        r.end_y = y + gm.RHL / 2;
        return r;
    }
    return designed;
}

} // namespace

MenuRows menu_rows(const game_main& gm) {
    // The rows measure many texts at many sizes; the menu asks the same each frame.
    static std::string key;
    static MenuRows kept;
    const std::string now = std::to_string(global.Language) + "|" + std::to_string(global.Camera_w) + "x" +
                            std::to_string(global.Camera_h) + "|" + std::to_string(rt::display_get_pixel_ratio()) +
                            "|" + std::to_string(gm.RHT) + (rt::os_is_browser() ? "b" : "");
    if (now != key) key = now, kept = laid_out(gm);
    return kept;
}
