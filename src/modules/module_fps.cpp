/*
 * Switches the overlay and collects its samples. Each step checks the developer key; each GUI draw
 * while it is shown counts down, samples when due, then paints. While hidden nothing is counted,
 * so old samples stay and show again on return.
 */
#include "modules/module_fps.h"

#include <algorithm>

#include "runtime/runtime.h"
#include "shell/kestro.h"

void Kestro_module_fps::on_create() {
    global.Module_FPS = 1;
    Kestro_fps_create(*this);
}

void Kestro_fps_create(Kestro_module_fps& m) {
    const double s = global.GS;
    m.FPS.fill(std::nullopt);
    m.FPS_max = 0;
    m.FPS_GUI_max = 3000;
    m.FPS_GUI_min = 0;
    m.FPS_GUI_rs = global.Game_speed;
    m.FPS_Ideal_max = 120;
    // A speed of 60 gives 12 draws between samples.
    m.FPS_alarm_par = rt::game_get_speed() / 5;
    m.FPS_alarm_var = m.FPS_alarm_par;
    m.FPS_segments = 10;
    m.FPS_GUI_text_scale = s;
    m.FPS_Main_alpha = 0.4;
    m.FPS_Width = 1600 * s;
    m.FPS_Height = 600 * s;
    m.FPS_BorderLR = m.FPS_BorderUD = 50 * s;
    m.FPS_L = 20 * s;
    m.FPS_U = 80 * s;
    m.FPS_R = 250 * s;
    m.FPS_D = 50 * s;
    m.FPS_Between = 75 * s;
}

void Kestro_fps_get(Kestro_module_fps& m) {
    if (m.FPS_alarm_var >= 0) m.FPS_alarm_var -= 1;
    if (m.FPS_alarm_var > 0) return;
    m.FPS[0] = std::min(m.FPS_GUI_max, rt::fps_real());
    // Runs from the far end down, so each value is copied before it is overwritten. Slot 0 keeps
    // its value and equals slot 1 afterwards.
    for (std::size_t i = m.FPS.size() - 1; i >= 1; --i) m.FPS[i] = m.FPS[i - 1];
    m.FPS_max = 0;
    for (const auto& v : m.FPS)
        if (v) m.FPS_max = std::max(m.FPS_max, *v);
    m.FPS_alarm_var = m.FPS_alarm_par;
}

// The developer key is the only switch; nothing in the game touches it.
void Kestro_module_fps::on_step() {
    if (rt::developer_toggle_pressed()) global.GUI = global.GUI == 1 ? 0 : 1;
}

void Kestro_module_fps::on_draw_gui() {
    if (global.GUI != 1) return;
    Kestro_fps_get(*this);
    Kestro_fps_draw(*this);
}
