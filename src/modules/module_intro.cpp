/*
 * Runs the start-up intro, with Intro_VOQ as its stage: 0 waits for the first step, 1 holds a
 * still logo until the alarm fires, 2 plays the animation. The animation pauses, spreads the logo
 * pieces, pauses again and writes Intro_to_menu into global.Menu, which stops both stepping and
 * drawing here.
 */
#include "modules/module_intro.h"

#include "assets/assets.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "shell/kestro.h"

namespace {
// Countdown 0 ends the splash.
constexpr int alarm_splash = 0;
} // namespace

void Kestro_module_intro::on_create() {
    global.Module_Intro = 1;
    Kestro_intro(*this, 0, "Intro", "Parent");
    Intro_VOQ = 0;
    Intro_VOQ_Al = time_in_seconds(1.5);
}

void Kestro_intro(Kestro_module_intro& m, int skip, const rt::Value& intro_state, const rt::Value& next_state) {
    m.Intro = 0;
    m.Intro_skip = skip;
    m.Intro_to_menu = next_state;
    global.Menu = intro_state;
    m.Intro_shadow_direction = 315;
    m.Intro_shadow_lenght = 20;
    // With skip 1 the next state replaces the intro state at once, so the guards on global.Menu
    // keep the intro from running.
    if (m.Intro_skip == 1) global.Menu = m.Intro_to_menu;
    Kestro_intro_create(m);
}

void Kestro_intro_create(Kestro_module_intro& m) {
    m.Logo_par = {360, 46, 30, 30};
    m.Logo_var = {0, 0, 0, 0};
    m.Time_par_a = m.Time_var_a = time_in_seconds(0.5);
    m.Time_par = m.Time_var = time_in_seconds(1.2);
    m.Time_par_b = m.Time_var_b = time_in_seconds(1);
}

void Kestro_intro_animation(Kestro_module_intro& m) {
    if (!(global.Menu == "Intro")) return;
    if (m.Intro_VOQ == 0) {
        // Started on the first step, not at creation, so time spent before that step does not
        // shorten the splash.
        m.alarm[alarm_splash] = m.Intro_VOQ_Al;
        m.Intro_VOQ = 1;
    }
    if (m.Intro_VOQ != 2) return;
    // The phases follow one another in one step, so one that ends hands over at once.
    if (m.Intro == 0) {
        // A counter of n takes n calls to reach 0 and one more to change phase; that last call
        // also runs the next phase.
        if (m.Time_var_a > 0) m.Time_var_a -= 1;
        else m.Intro = 1;
        if (m.Intro_skip == 1) global.Menu = m.Intro_to_menu;
    }
    if (m.Intro == 1) {
        for (std::size_t i = 0; i < m.Logo_var.size(); ++i) {
            // Each piece moves by its own distance divided by Time_par: with 72, the 360 one moves
            // 5 a call. The other branch pins a piece that has reached or passed its target.
            if (m.Logo_var[i] < m.Logo_par[i]) m.Logo_var[i] += m.Logo_par[i] / m.Time_par;
            else m.Logo_var[i] = m.Logo_par[i];
        }
        if (m.Time_var > 0) m.Time_var -= 1;
        else m.Intro = 2;
    }
    if (m.Intro == 2) {
        if (m.Time_var_b > 0) m.Time_var_b -= 1;
        else global.Menu = m.Intro_to_menu;
    }
}

void Kestro_module_intro::on_alarm(int index) {
    if (index == alarm_splash) Intro_VOQ = 2;
}

void Kestro_module_intro::on_step() { Kestro_intro_animation(*this); }

void Kestro_module_intro::on_draw_gui() {
    if (!(global.Menu == "Intro")) return;
    if (Intro_VOQ == 1) {
        set_background_color(rt::c_white);
        rt::draw_sprite_ext(spr_Kestro_logo, 3, rt::display_get_gui_width() / 2, rt::display_get_gui_height() / 2,
                            2 * global.GS, 2 * global.GS, 0, rt::c_white, 1);
    } else if (Intro_VOQ == 2) {
        // A second step per drawn frame: the animation runs at twice the frame rate.
        Kestro_intro_animation(*this);
        Kestro_intro_draw(*this);
    }
}
