#pragma once
// The developer's frame-rate overlay in the top right corner: a bar chart of
// recent frame-rate samples and five lines of display and network facts.
// Hidden unless `global.GUI` is 1; the developer key flips it.
#include <array>
#include <optional>
#include <string>

#include "runtime/instance.h"

struct Kestro_module_fps : rt::Instance {
    void on_create() override;
    void on_step() override;
    void on_draw_gui() override;

    std::array<std::optional<double>, 11> FPS{}; // slot 0 the newest sample, 1..10 the bars
    double FPS_max = 0;         // largest sample held
    double FPS_GUI_max = 3000;  // cap of a sample
    double FPS_GUI_min = 0;     // value of the bottom label
    double FPS_GUI_rs = 60;     // reference rate
    double FPS_Ideal_max = 120; // lowest value of the top label
    int FPS_alarm_par = 12;     // drawn frames between samples
    int FPS_alarm_var = 12;     // drawn frames left to the next sample
    int FPS_segments = 10;      // number of bars
    double FPS_GUI_text_scale = 1;
    double FPS_Main_alpha = 0.4; // opacity of the black backgrounds
    double FPS_Width = 0, FPS_Height = 0;
    double FPS_BorderLR = 0, FPS_BorderUD = 0;       // distance from the right and top edges
    double FPS_L = 0, FPS_U = 0, FPS_R = 0, FPS_D = 0; // chart margins inside the panel
    double FPS_Between = 0;                          // height of one information line
};

// Sets the overlay's fields (sizes follow global.GS).
void Kestro_fps_create(Kestro_module_fps& m);
// Counts a drawn frame and takes a sample every FPS_alarm_par of them.
void Kestro_fps_get(Kestro_module_fps& m);
// Draws the panel, the bars, the labels and the information lines.
void Kestro_fps_draw(const Kestro_module_fps& m);
// Draws information line `index` under the panel.
void Kestro_fps_line(const Kestro_module_fps& m, int index, const std::string& text);
// A number as the overlay prints it: no decimals when whole, else two.
std::string Kestro_fps_number(double v);
