/*
 * Loads sound groups, keeps the gains and starts sounds, all on state held by the current runtime;
 * a group has to be loaded through the host before its sounds can play.
 */
#include "runtime/audio.h"

#include "runtime/runtime.h"

namespace rt {

namespace {
Runtime::AudioState& state() { return runtime().audio(); }
} // namespace

bool audio_group_load(int group) {
    auto& loaded = state().group_loaded[group];
    // A failed load stays false, so the next call tries again; a loaded group isn't loaded twice.
    if (!loaded) loaded = runtime().host().load_sound_group(group);
    return loaded;
}

bool audio_group_is_loaded(int group) {
    auto it = state().group_loaded.find(group);
    return it != state().group_loaded.end() && it->second;
}

void audio_master_gain(double gain) { state().master = gain; }

void audio_group_set_gain(int group, double gain) { state().group_gain[group] = gain; }

double audio_group_get_gain(int group) {
    auto it = state().group_gain.find(group);
    return it == state().group_gain.end() ? 1.0 : it->second;
}

void audio_play_sound(SoundId sound, int /*priority*/, bool /*loop*/) {
    if (sound == no_asset) return;
    const SoundDef& def = runtime().assets().sounds.at(static_cast<std::size_t>(sound));
    if (!audio_group_is_loaded(def.group)) return;
    const double gain = state().master * audio_group_get_gain(def.group);
    // Recorded before the gain check, so muted plays are listed too. Master 0.5 and group 0.8 give
    // 0.4.
    state().plays.push_back({sound, gain, runtime().frame_count()});
    if (gain > 0) runtime().host().play_sound(sound, gain);
}

const std::vector<SoundPlay>& audio_plays() { return state().plays; }

} // namespace rt
