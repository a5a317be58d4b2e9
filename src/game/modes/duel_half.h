#pragma once
// Geometry of the duel's two halves. Each half is laid out as the bottom
// player sees it; the top half is the same layout turned by 180° about the
// view centre, so every point is reflected through it and every text and
// picture is drawn turned.
#include "shell/global.h"

// Which player a half belongs to.
enum class DuelHalf { Top, Bottom };

// Screen x of a point `from_centre` scene units right of the centre, as the half's player sees it.
inline double duel_x(DuelHalf h, double from_centre) {
    const double x = global.Camera_w / 2;
    return h == DuelHalf::Top ? x - from_centre : x + from_centre;
}
// Screen y of a point `from_edge` scene units in from the half's own screen edge.
inline double duel_y(DuelHalf h, double from_edge) {
    return h == DuelHalf::Top ? from_edge : global.Camera_h - from_edge;
}
// Rotation of the half's texts and pictures, in degrees.
inline double duel_turn(DuelHalf h) { return h == DuelHalf::Top ? 180 : 0; }
