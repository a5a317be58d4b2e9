/*
 * Turns a sprite frame into an ARGB surface of an exact size. The SVG text is read once and kept
 * in files_, while the rasterised surfaces are not kept here, so each call renders anew and the
 * caller owns the result.
 */
#include "platform/sdl/images.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace sdl {

SDL_Surface* Images::rasterise(rt::SpriteId sprite, int frame, int w, int h) {
    if (sprite < 0 || static_cast<std::size_t>(sprite) >= assets_.sprites.size() || w < 1 || h < 1)
        return nullptr;
    const rt::SpriteDef& def = assets_.sprites[static_cast<std::size_t>(sprite)];
    if (def.frames.empty()) return nullptr;
    const int n = static_cast<int>(def.frames.size());
    // Wraps any frame number into range, negative ones too: with 4 frames, -1 becomes (-1 + 4) % 4
    // = 3.
    const std::string& file = def.frames[static_cast<std::size_t>(((frame % n) + n) % n)];

    auto it = files_.find(file);
    if (it == files_.end()) {
        std::ifstream in(dir_ + file, std::ios::binary);
        std::ostringstream ss;
        if (in) ss << in.rdbuf();
        if (!in) std::fprintf(stderr, "images: cannot read %s\n", file.c_str());
        // An unreadable file is stored as empty text, so it is neither read nor reported again.
        it = files_.emplace(file, ss.str()).first;
    }
    if (it->second.empty()) return nullptr;

    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
    if (rw) SDL_RWclose(rw);
    if (!raw) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    // The rasteriser keeps the aspect ratio; a stretched frame is scaled to fit.
    if (out && (out->w != w || out->h != h)) {
        SDL_Surface* fit = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (fit) {
            // Without blending the scaled pixels are copied with their alpha, not mixed into the
            // empty surface.
            SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(out, nullptr, fit, nullptr);
        }
        SDL_FreeSurface(out);
        out = fit;
    }
    return out;
}

} // namespace sdl
