#pragma once
// Sound set-up: the audio groups (1 music, 2 effects) and their gains under
// the master gain; the effects volume slider of the sound page.
#include "runtime/assets.h"

// Geometry of the effects slider in GUI units, from its image sizes at Menu_scale.
struct SoundSlider {
    rt::SpriteId Kestro_SM_Spr_1 = rt::no_asset; // end cap
    rt::SpriteId Kestro_SM_Spr_2 = rt::no_asset; // bar, one unit wide
    rt::SpriteId Kestro_SM_Spr_3 = rt::no_asset; // level mark
    double Kestro_SM_SW_1 = 0, Kestro_SM_SH_1 = 0;
    double Kestro_SM_SW_2 = 0, Kestro_SM_SH_2 = 0;
    double Kestro_SM_SW_3 = 0, Kestro_SM_SH_3 = 0;
    double Kestro_SM_Bor_1 = 0; // margin at each end of the bar
    double Pitch = 0;           // from one mark to the next
    double Kestro_SM_SCW_1 = 0; // bar length
    double Kestro_SM_PX_1 = 0;  // half an end cap
    double Kestro_SM_CX_1 = 0;  // half the bar
    double Kestro_SM_CX_2 = 0;  // offset of the first mark from the centre
    double Kestro_SM_CA = 0;    // shift for left or right alignment
};

// The slider geometry computed at start-up.
const SoundSlider& sound_slider();

// Start-up step 11: slider geometry, then audio groups and gains.
void sc_sound_and_music_create();
// Loads groups 1 and 2 if needed and applies master, effects and music gains at once,
// each through volume_gain.
void sc_audio_create();
// The gain heard for a stored volume level: 0 is silent, levels 0.1 to 1 are evenly
// spaced in loudness, from -30 dB to 0 dB (about 3.3 dB a step).
double volume_gain(double level);
// Draws the effects slider and sets the level while the pointer is held on it;
// align 1 centres it on x, 0 shifts it right, 2 left.
void sc_draw_sound(double x, double y, int align);
// Stores the effects volume in the settings file.
void sc_ini_save_sound_effect();
