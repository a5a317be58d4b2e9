#pragma once
// What the game declares about its art and sounds; the runtime and the hosts
// read the same table, so sizes used for layout match what is drawn.
#include <string>
#include <vector>

namespace rt {

using SpriteId = int;
using FontId = int;
using SoundId = int;
inline constexpr int no_asset = -1;

// An image with one or more frames of equal size; each frame is one SVG file.
struct SpriteDef {
    std::string name;
    std::vector<std::string> frames; // file names below the image folder
    double width = 0, height = 0;    // size of every frame in units at scale 1
    double xorig = 0, yorig = 0;     // reference point, from the top-left corner
};

// A font face at its nominal size (units at text scale 1).
struct FontDef {
    std::string name;
    std::string file; // file name below the font folder
    double size = 0;
};

// A short mono clip, synthesised by the game, played in an audio group.
struct SoundDef {
    std::string name;
    int group = 0;
    int sample_rate = 44100;
    std::vector<float> samples; // -1..1
};

struct AssetTable {
    std::vector<SpriteDef> sprites;
    std::vector<FontDef> fonts;
    std::vector<SoundDef> sounds;
};

} // namespace rt
