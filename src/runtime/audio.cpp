/*
 * Turns master and group gains into one number per play and hands it to the host, keeping all
 * state in the Runtime. A group has to go through audio_group_load first, because plays and speech
 * both check that it is loaded.
 */
#include "runtime/audio.h"

#include "runtime/runtime.h"

namespace rt {

namespace {
Runtime::AudioState& state() { return runtime().audio(); }
} // namespace

bool audio_group_load(int group) {
    // Only success sticks: after a failed load the next call asks the host again.
    auto& loaded = state().group_loaded[group];
    if (!loaded) loaded = runtime().host().load_sound_group(group);
    return loaded;
}

bool audio_group_is_loaded(int group) {
    auto it = state().group_loaded.find(group);
    return it != state().group_loaded.end() && it->second;
}

void audio_master_gain(double gain) { state().master = gain; }

void audio_group_set_gain(int group, double gain) { state().group_gain[group] = gain; }

// A group whose gain was never set plays at 1.0.
double audio_group_get_gain(int group) {
    auto it = state().group_gain.find(group);
    return it == state().group_gain.end() ? 1.0 : it->second;
}

void audio_play_sound(SoundId sound, int /*priority*/, bool /*loop*/) {
    if (sound == no_asset) return;
    const SoundDef& def = runtime().assets().sounds.at(static_cast<std::size_t>(sound));
    if (!audio_group_is_loaded(def.group)) return;
    const double gain = state().master * audio_group_get_gain(def.group);
    // Recorded even at gain 0, when the host is not called; master 0.5 with group 0.5 records
    // 0.25.
    state().plays.push_back({sound, gain, runtime().frame_count()});
    if (gain > 0) runtime().host().play_sound(sound, gain);
}

const std::vector<SoundPlay>& audio_plays() { return state().plays; }

void speech_say(const std::string& text, const std::string& language, int group) {
    // A group that is not loaded counts as gain 0, so earlier speech stops and nothing is
    // recorded.
    const double gain = audio_group_is_loaded(group) ? state().master * audio_group_get_gain(group) : 0;
    if (gain <= 0) return speech_stop();
    state().said.push_back({text, language, gain, runtime().frame_count()});
    runtime().host().speak(text, language, gain);
}

void speech_stop() { runtime().host().speech_stop(); }

VoiceState speech_voice(const std::string& language) { return runtime().host().speech_voice(language); }

const std::vector<Utterance>& speech_said() { return state().said; }

} // namespace rt
