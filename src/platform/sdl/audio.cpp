/*
 * Plays clips and speech by pointing channels at buffers already converted to the device's format,
 * which SDL's callback thread then adds together in mix. The constructor opens the device and
 * records its format, load_group fills clips_, and play only finds clips loaded that way. Channels
 * hold bare pointers, so a buffer must outlive its use by the callback; changes to channels are
 * made under the device lock.
 */
#include "platform/sdl/audio.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace sdl {

namespace {
constexpr int mix_rate = 44100;
constexpr int mix_buffer = 1024; // sample frames a callback fills
constexpr int max_volume = SDL_MIX_MAXVOLUME;

// Gains outside 0 to 1 are clamped: 0.5 gives 64, and 1.0 or 2.0 gives 128.
int volume_of(double gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * max_volume)); }
} // namespace

// clips_ gets its full size here and never grows, so the pointers that channels hold to its
// elements stay valid.
Audio::Audio(const rt::AssetTable& assets) : assets_(assets), clips_(assets.sounds.size()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no audio (%s); playing silently\n", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = mix_rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = mix_buffer;
    want.callback = &Audio::callback;
    want.userdata = this;
    // The rate and channel count may differ from those wanted, which is why convert uses the
    // values read back from have.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        std::fprintf(stderr, "audio: no audio device (%s); playing silently\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    freq_ = have.freq;
    format_ = have.format;
    channels_ = have.channels;
    silence_ = have.silence;
    // The device opens paused; it is released last, once the fields that mix reads are set.
    SDL_PauseAudioDevice(device_, 0);
}

Audio::~Audio() {
    if (!open()) return;
    SDL_CloseAudioDevice(device_); // the callback has run for the last time
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::callback(void* self, uint8_t* stream, int len) { static_cast<Audio*>(self)->mix(stream, len); }

// Each channel adds its next bytes at its volume, clipped as it goes, in
// channel order and speech last; a finished channel frees itself.
void Audio::mix(uint8_t* stream, int len) {
    std::memset(stream, silence_, static_cast<std::size_t>(len));
    const auto add = [&](Channel& c) {
        if (!c.pcm) return;
        // With 4096 bytes asked for per call, a clip of 10000 bytes gives 4096, 4096 and 1808, and
        // its channel is then free. The rest of the stream keeps the silence set above.
        const std::size_t n = std::min(c.pcm->size() - c.pos, static_cast<std::size_t>(len));
        SDL_MixAudioFormat(stream, c.pcm->data() + c.pos, format_, static_cast<Uint32>(n), c.volume);
        c.pos += n;
        if (c.pos >= c.pcm->size()) c.pcm = nullptr;
    };
    for (Channel& c : mixer_) add(c);
    add(speech_channel_);
}

bool Audio::convert(const void* in, std::size_t bytes, uint16_t format, int rate, Pcm& out) const {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, 1, rate, format_, static_cast<Uint8>(channels_), freq_) < 0) return false;
    // SDL converts in place, so the buffer must hold the largest intermediate size, not just the
    // input. Mono 16-bit samples at 22050 Hz grow fourfold for stereo at 44100 Hz; the final
    // resize cuts the buffer to what was produced.
    out.assign(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)), 0);
    std::memcpy(out.data(), in, bytes);
    cvt.buf = out.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
        out.clear();
        return false;
    }
    out.resize(static_cast<std::size_t>(cvt.len_cvt));
    return true;
}

bool Audio::load_group(int group) {
    if (!open()) return true;
    for (std::size_t id = 0; id < assets_.sounds.size(); ++id) {
        const rt::SoundDef& def = assets_.sounds[id];
        // Skipping converted clips also keeps a repeated load from rewriting a buffer that the
        // callback may be reading. A clip whose conversion fails stays empty, and play passes over
        // it.
        if (def.group != group || !clips_[id].empty() || def.samples.empty()) continue;
        convert(def.samples.data(), def.samples.size() * sizeof(float), AUDIO_F32SYS, def.sample_rate, clips_[id]);
    }
    return true;
}

void Audio::play(rt::SoundId sound, double gain) {
    if (!open() || sound < 0 || static_cast<std::size_t>(sound) >= clips_.size()) return;
    const Pcm& pcm = clips_[static_cast<std::size_t>(sound)];
    if (pcm.empty()) return;
    SDL_LockAudioDevice(device_);
    auto ch = std::find_if(mixer_.begin(), mixer_.end(), [](const Channel& c) { return !c.pcm; });
    if (ch == mixer_.end())
        ch = std::min_element(mixer_.begin(), mixer_.end(),
                              [](const Channel& a, const Channel& b) { return a.started < b.started; });
    // The volume is set with the play, so no sample goes out too loud.
    *ch = Channel{&pcm, 0, volume_of(gain), ++plays_};
    SDL_UnlockAudioDevice(device_);
}

void Audio::play_speech(const std::vector<int16_t>& samples, int rate, double gain) {
    if (!open() || samples.empty()) return;
    auto pcm = std::make_unique<Pcm>();
    // Converted before locking, so the callback is not held up by the work.
    if (!convert(samples.data(), samples.size() * sizeof(int16_t), AUDIO_S16SYS, rate, *pcm)) return;
    SDL_LockAudioDevice(device_);
    speech_.swap(pcm);
    // The swap and this new pointer belong under one lock, or the callback could follow a pointer
    // to the replaced buffer. The start number is 0 because speech takes no part in the search for
    // the oldest channel.
    speech_channel_ = Channel{speech_.get(), 0, volume_of(gain), 0};
    SDL_UnlockAudioDevice(device_);
    // The utterance it replaced is freed here, outside the lock.
}

void Audio::stop_speech() {
    if (!open()) return;
    // Declared outside the locked stretch, so the old samples are freed on return, when no channel
    // points at them and the callback can run again.
    std::unique_ptr<Pcm> old;
    SDL_LockAudioDevice(device_);
    speech_channel_.pcm = nullptr;
    old.swap(speech_);
    SDL_UnlockAudioDevice(device_);
}

} // namespace sdl
