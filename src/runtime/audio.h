#pragma once
// Audio: groups loaded on demand, a master gain and per-group gains, one-shot
// plays. Every play is recorded, so tests can check what was heard and how loud.
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/host.h"

namespace rt {

struct SoundPlay {
    SoundId sound;
    double gain; // master x group gain at the moment of the play
    long frame;  // frame counter when it was played
};

struct Utterance {
    std::string text, language;
    double gain; // as a sound of the effects group would play
    long frame;
};

// Loads an audio group (its clips become playable); true once loaded.
bool audio_group_load(int group);
bool audio_group_is_loaded(int group);
// Master gain, 0..1.
void audio_master_gain(double gain);
// Gain of one group, 0..1, applied at once.
void audio_group_set_gain(int group, double gain);
double audio_group_get_gain(int group);
// Plays a sound once; a sound of a group that is not loaded stays silent.
void audio_play_sound(SoundId sound, int priority, bool loop);
// Every play so far (tests).
const std::vector<SoundPlay>& audio_plays();

// Speech, beside the sounds: speaks a text in a language (two letters) at the
// gain of an audio group, cutting off what was spoken before; at gain 0 it
// only stops that. Every text spoken is recorded.
void speech_say(const std::string& text, const std::string& language, int group);
void speech_stop();
// Whether the host can speak a language (it may still be finding out).
VoiceState speech_voice(const std::string& language);
// Everything spoken so far (tests).
const std::vector<Utterance>& speech_said();

} // namespace rt
