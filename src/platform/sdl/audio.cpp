/*
 * Plays clips through SDL_mixer. The constructor opens the device, load_group converts a group's
 * float samples to the device's format, and play puts a converted clip on a channel. open_ becomes
 * true only once the device is ready, and the other steps return early without it.
 */
#include "platform/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace sdl {

namespace {
constexpr int mix_channels = 16;
constexpr int mix_rate = 44100;
constexpr int mix_buffer = 1024;
} // namespace

Audio::Audio(const rt::AssetTable& assets) : assets_(assets), clips_(assets.sounds.size()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no audio (%s); playing silently\n", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(mix_rate, MIX_DEFAULT_FORMAT, 2, mix_buffer) != 0) {
        std::fprintf(stderr, "audio: no audio device (%s); playing silently\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may differ from what was requested, so load_group converts to the values read
    // back here.
    Mix_QuerySpec(&freq_, &format_, &channels_);
    Mix_AllocateChannels(mix_channels);
    open_ = true;
}

Audio::~Audio() {
    if (!open_) return;
    // Channels stop before their chunks are freed, and chunks go before the mixer closes. The
    // sample bytes belong to clips_ and outlive both.
    Mix_HaltChannel(-1);
    for (Clip& c : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::load_group(int group) {
    if (!open_) return true;
    for (std::size_t id = 0; id < assets_.sounds.size(); ++id) {
        const rt::SoundDef& def = assets_.sounds[id];
        Clip& clip = clips_[id];
        // Skipping a clip that has a chunk also keeps its buffer in place while a channel may be
        // reading it.
        if (def.group != group || clip.chunk || def.samples.empty()) continue;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, def.sample_rate, format_,
                              static_cast<Uint8>(channels_), freq_) < 0)
            continue;
        const std::size_t in_bytes = def.samples.size() * sizeof(float);
        // SDL converts in place, so the buffer needs room for the largest intermediate size,
        // len_mult times the input.
        clip.pcm.assign(in_bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)), 0);
        std::memcpy(clip.pcm.data(), def.samples.data(), in_bytes);
        cvt.buf = clip.pcm.data();
        cvt.len = static_cast<int>(in_bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            clip.pcm.clear();
            continue;
        }
        // Cut to the converted length before the chunk is made, because the chunk takes both
        // pointer and length from this buffer.
        clip.pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
        clip.chunk = Mix_QuickLoad_RAW(clip.pcm.data(), static_cast<Uint32>(clip.pcm.size()));
    }
    return true;
}

void Audio::play(rt::SoundId sound, double gain) {
    if (!open_ || sound < 0 || static_cast<std::size_t>(sound) >= clips_.size()) return;
    Mix_Chunk* chunk = clips_[static_cast<std::size_t>(sound)].chunk;
    if (!chunk) return;
    // The volume is set before the play starts, so no sample goes out too loud.
    int ch = Mix_GroupAvailable(-1);
    // With all 16 channels busy, the sound that has played longest gives way.
    if (ch < 0) ch = Mix_GroupOldest(-1);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    // Gain 0.5 gives volume 64 of 128. Clamping matters below zero too, where Mix_Volume would
    // only report the current volume.
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME)));
    Mix_PlayChannel(ch, chunk, 0);
}

} // namespace sdl
