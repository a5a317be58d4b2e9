#pragma once
// Sound output through SDL_mixer. Clips are converted to the device format when
// their group is loaded; with no audio device everything stays silent and works.
#include <vector>

#include "runtime/assets.h"

struct Mix_Chunk;

namespace sdl {

class Audio {
public:
    // Opens the audio device; failing that, the object is silent.
    explicit Audio(const rt::AssetTable& assets);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool open() const { return open_; }
    // Converts the group's clips; true also when silent, so the game behaves the same.
    bool load_group(int group);
    // Plays a loaded clip once on a free channel at gain 0..1.
    void play(rt::SoundId sound, double gain);

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        std::vector<unsigned char> pcm; // the chunk points into this
    };
    const rt::AssetTable& assets_;
    bool open_ = false;
    int freq_ = 0, channels_ = 0;
    unsigned short format_ = 0;
    std::vector<Clip> clips_; // by sound id
};

} // namespace sdl
