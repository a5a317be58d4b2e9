#pragma once
// Whether every text of a frame sits where a reader can take it in: a text
// drawn over a box lies inside it with a margin and, where the layout centres
// it there, centred; any other text lies on the screen. Measured on the
// letters as the renderer lays them out.
#include <string>
#include <vector>

#include "harness/app.h"

namespace harness {

// Margins inside a box, as shares of its height (top and bottom) and width (sides).
inline constexpr double fit_margin_y = 0.08, fit_margin_x = 0.03;

struct Misfit {
    std::string text;  // the text as drawn
    std::string box;   // the box it is over, in canvas pixels, or "screen"
    std::string fault; // what is wrong, with the letters' position
};

// The misfits of a draw list, measured with the host's fonts.
std::vector<Misfit> misfits(offscreen::OffscreenHost& host, const rt::DrawList& frame);

} // namespace harness
