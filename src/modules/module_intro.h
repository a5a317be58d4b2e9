#pragma once
// The intro: a splash with the framework logo, then the four pieces of the
// intro logo slide apart while the caption fades in; afterwards the screen
// state moves on ("Parent"). No controls; taps do nothing meanwhile.
#include <array>
#include <string>

#include "runtime/instance.h"
#include "runtime/value.h"

struct Kestro_module_intro : rt::Instance {
    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_draw_gui() override;

    int Intro_VOQ = 0;        // stage: 0 not started, 1 splash, 2 animation
    int Intro_VOQ_Al = 0;     // splash length in frames
    int Intro = 0;            // animation phase: 0 wait, 1 slide, 2 hold
    int Intro_skip = 0;       // 1 skips the intro
    rt::Value Intro_to_menu;  // screen state set when the intro ends
    double Intro_shadow_direction = 315, Intro_shadow_lenght = 20; // degrees, units
    std::array<double, 4> Logo_par{}; // final offset of each piece
    std::array<double, 4> Logo_var{}; // current offset of each piece
    int Time_par_a = 0, Time_var_a = 0; // wait phase, animation steps
    int Time_par = 0, Time_var = 0;     // slide phase
    int Time_par_b = 0, Time_var_b = 0; // hold phase
};

// Starts the intro: stores the skip flag and next state, shows the intro state.
void Kestro_intro(Kestro_module_intro& m, int skip, const rt::Value& intro_state, const rt::Value& next_state);
// Sets the piece offsets and phase counters to their starting values.
void Kestro_intro_create(Kestro_module_intro& m);
// One animation step; nothing unless the intro is showing.
void Kestro_intro_animation(Kestro_module_intro& m);
// Draws one frame of the animation stage.
void Kestro_intro_draw(const Kestro_module_intro& m);
