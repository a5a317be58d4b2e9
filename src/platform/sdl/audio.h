#pragma once
// Sound output through SDL's own audio device: the game's clips, converted to
// the device format when their group is loaded, are mixed in SDL's callback
// on sixteen channels, as a small mixer does: a play takes a free channel, or
// cuts the one that has played longest. Speech has a channel of its own that
// the next utterance replaces. With no audio device everything stays silent
// and works.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/assets.h"

namespace sdl {

class Audio {
public:
    // Opens the audio device; failing that, the object is silent.
    explicit Audio(const rt::AssetTable& assets);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool open() const { return device_ != 0; }
    // Converts the group's clips; true also when silent, so the game behaves the same.
    bool load_group(int group);
    // Plays a loaded clip once at gain 0..1.
    void play(rt::SoundId sound, double gain);
    // Plays mono 16-bit samples at `rate` on the speech channel at gain 0..1,
    // cutting what it played before. Safe from any thread; converts on the caller's.
    void play_speech(const std::vector<int16_t>& samples, int rate, double gain);
    // Silences the speech channel.
    void stop_speech();

private:
    using Pcm = std::vector<uint8_t>; // in the device's format
    struct Channel {
        const Pcm* pcm = nullptr; // nothing: free
        std::size_t pos = 0;      // bytes played
        int volume = 0;           // 0..128
        uint64_t started = 0;     // play number, to find the oldest
    };
    static void callback(void* self, uint8_t* stream, int len);
    void mix(uint8_t* stream, int len);
    bool convert(const void* in, std::size_t bytes, uint16_t format, int rate, Pcm& out) const;

    const rt::AssetTable& assets_;
    uint32_t device_ = 0;
    int freq_ = 0, channels_ = 0;
    uint16_t format_ = 0;
    uint8_t silence_ = 0;
    std::vector<Pcm> clips_; // by sound id; empty: not loaded
    // Touched by the callback: only under the device's lock.
    std::array<Channel, 16> mixer_{};
    uint64_t plays_ = 0;
    std::unique_ptr<Pcm> speech_;
    Channel speech_channel_{};
};

} // namespace sdl
