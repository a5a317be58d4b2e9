#pragma once
// Sprite frames: hand-written SVG files rasterised at the size they are shown.
#include <string>
#include <unordered_map>

#include "runtime/assets.h"

struct SDL_Surface;

namespace sdl {

class Images {
public:
    // Files are read from image_dir (with trailing slash) when first used.
    Images(const rt::AssetTable& assets, std::string image_dir)
        : assets_(assets), dir_(std::move(image_dir)) {}

    // A frame at w x h pixels as ARGB8888 (caller frees); nullptr if unknown or unreadable.
    SDL_Surface* rasterise(rt::SpriteId sprite, int frame, int w, int h);

private:
    const rt::AssetTable& assets_;
    std::string dir_;
    std::unordered_map<std::string, std::string> files_; // SVG text by file name
};

} // namespace sdl
