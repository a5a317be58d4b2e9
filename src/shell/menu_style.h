#pragma once
// Menu style values set at start-up (step 8): label and slider scales, the
// lock pages' text scale and font, the text and highlight colours, and the
// style table of the sound slider.
#include <array>

#include "runtime/color.h"

// Style of the sound slider: mark count, inner margin, gap between marks, and
// colour and opacity by role index 1..6 (index 0 is unused).
struct SliderStyle {
    int Kestro_SM_Repeat = 10;
    double Kestro_SM_Borders = 60;
    double Kestro_SM_Between = -5;
    std::array<rt::Color, 7> Kestro_SM_Col{};
    std::array<double, 7> Kestro_SM_Alpha{};
};

// The slider style table of the current palette.
const SliderStyle& slider_style();

// Start-up step "8" (the framework's numbering): the style values and the slider style table.
void Kestro_8_menu();
// Builds the slider style table from the shell's current menu colours.
void sc_menu_variables_custom();
