#pragma once
// The application's global state, one `Global` named `global`, so that
// `global.Menu` reads in code as it reads everywhere else.
#include <string>
#include <vector>

#include "game/core/fact_record.h"
#include "runtime/assets.h"
#include "runtime/color.h"
#include "runtime/value.h"

struct Global {
    // Screen routing and input
    rt::Value Menu = 0;      // current screen: 0, "Intro", "Parent", 1, 3, 4, 5, "Game"
    int Menu_delay = 5;      // input cool-down, frames left; rests at -1
    int Menu_delay_par = 5;  // value the cool-down is reset to
    int Game_speed = 60;     // frames per second
    std::string Version;     // product version line
    std::string EVersion;    // framework version line
    int GUI = 0;             // frame-rate overlay switch
    int Network = 0;         // 1 while a network connection exists

    // Languages and texts
    int Language = 0;                          // current language index
    std::vector<std::vector<std::string>> TXT; // [language][text id]

    // Volumes
    double Global_volume = 1;
    double Effect_volume = 1;
    double Music_volume = 1;
    int Read_aloud = 0; // 1: questions and results are spoken

    // Parental lock state: 0 not set up, 1 locked, 2 declined, 3 unlocked
    int ParentAproval = 0;

    // Palette and menu style
    rt::Color ColorMain = rt::make_color_rgb(89, 192, 240);
    rt::Color ColorSel{};
    rt::Color ColorText = rt::c_white;
    double AlphaMain = 1;
    double TScaleMain = 0;
    rt::FontId FontMain = rt::no_asset;

    // Module presence flags
    int Module_Language = 0, Module_Intro = 0, Module_FPS = 0, Module_Parent = 0;

    // Display and scaling (all 0 until the display set-up has run)
    double Developer_width = 0, Developer_height = 0;
    double Resolution_width = 0, Resolution_height = 0;
    double SCAW = 0, SCAH = 0, SCME = 0, SCMR = 0;
    double Camera_w = 0, Camera_h = 0;
    double GW = 0, GS = 0;
    int Camera = 0; // handle of the scene view (view 0)

    // What this run learnt of the child's facts: memory only, never stored.
    FactRecord Facts;
};

extern Global global;
