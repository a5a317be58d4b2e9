#pragma once
// The game's sound effects, synthesised at start-up from small recipes.
#include <vector>

#include "runtime/assets.h"

// The audio group the effects play in (its gain is the effects volume).
inline constexpr int sound_group_effects = 2;

// The six effect clips in the order of their ids (snd_click ... snd_lost).
std::vector<rt::SoundDef> make_sounds();
