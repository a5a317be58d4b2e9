#pragma once
// Whether every text and box of a frame sits where a reader can take it in,
// measured on the letters as the renderer lays them out:
// - a text drawn over a box (its own box: the top-most opaque box drawn
//   before it under its middle) lies inside it with a margin and, where the layout
//   centres it there, centred; any other text lies on the screen;
// - nothing crosses what it does not belong to: two boxes, or a text and a
//   box, either lie apart or one lies wholly within the other (a key on its
//   panel, a text on its box); two texts never share pixels, except a text
//   and its own shadow (the same words). A box lying within another belongs
//   to it whichever is drawn first;
// - layers: an opaque box drawn later hides whatever lies wholly beneath it
//   (a result panel over the game), which is then not looked at; what it
//   covers only in part crosses it. Translucent boxes (shades, highlights)
//   are part of the box they lie on and cross nothing. Boxes in the
//   background's own colour are not seen and not counted;
// - every box and text keeps the screen margin the game's pages keep (3 % of
//   the width at the sides, 1 % of the height at the top and bottom); faint
//   texts (the version lines, which the framework sets on the edge) need only
//   lie on the screen.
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
