#include "menus/sound.h"

#include "runtime/audio.h"
#include "shell/global.h"

namespace {
constexpr int group_music = 1;
constexpr int group_effects = 2;
} // namespace

void sc_sound_and_music_create() { sc_audio_create(); }

void sc_audio_create() {
    if (!rt::audio_group_is_loaded(group_music)) rt::audio_group_load(group_music);
    if (!rt::audio_group_is_loaded(group_effects)) rt::audio_group_load(group_effects);
    rt::audio_master_gain(global.Global_volume);
    rt::audio_group_set_gain(group_effects, global.Effect_volume);
    rt::audio_group_set_gain(group_music, global.Music_volume);
}
