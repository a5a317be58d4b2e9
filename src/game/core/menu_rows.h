#pragma once
// Where the game menu's rows stand, top to bottom: three sections (style,
// difficulty, modes), each a title with its boxes below; the mode boxes two to
// a row; the description's place under the last row; Back and Start at the
// foot. Four rows of modes have the page's full spacing; a fifth row takes a
// squeeze off the gaps between sections, between mode rows and above the
// description. On a phone's page too short for the labels and the description
// to stand at four fifths of 2 mm capitals there, the rows give up their
// spacing first: titles and mode boxes take the height their labels need at
// the largest size the page holds (2 mm down, in the description's steps),
// style and difficulty boxes give up height down to a fingertip's, and the
// gaps shrink; the room left goes back to the gaps.
#include <array>
#include <string>

#include "game/core/screens.h"

struct game_main;

inline constexpr double menu_page_margin = 70; // above the first box and below Back and Start, layout units
inline constexpr int menu_mode_rows = (mode_count + 1) / 2;
static_assert(menu_mode_rows <= 5, "a sixth row of modes needs a new layout of the game menu");

struct MenuRows {
    std::array<double, 3> title_y; // style, difficulty, modes
    double title_h;
    std::array<double, 2> option_y; // style, difficulty
    double option_h;
    std::array<double, menu_mode_rows> mode_y;
    double mode_h;
    double description_y, end_y; // the description box's place and Back and Start's, as laid out before it grows
    double label_scale;          // the scale the labels ask for
};

// The rows of the current language; where they give up spacing, the longest
// description of the modes counts, so choosing a mode moves no row.
MenuRows menu_rows(const game_main& gm);
