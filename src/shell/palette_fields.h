#pragma once
// The game palette fields. The shell and the game controller each hold their
// own copy; a palette derivation overwrites the caller's copy.
#include "runtime/color.h"

struct PaletteFields {
    rt::Color Color1{}, Color2{}, Color2S{}, Color3{}, Color4{}, Color5{}, Color6{};
    rt::Color ColorB = rt::c_black;
    rt::Color ColorW = rt::c_white;
    rt::Color ColorBG = rt::make_color_rgb(240, 240, 240);
    double AlphaBorder = 0.15; // opacity of the band along a game box's bottom edge
    double BorderMain = 10;    // height of that band
};
