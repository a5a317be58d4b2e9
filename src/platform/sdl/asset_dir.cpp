#include "platform/sdl/asset_dir.h"

#include <SDL.h>

namespace sdl {

std::string asset_dir() {
    static const std::string dir = [] {
        std::string d;
        if (char* base = SDL_GetBasePath()) {
            d = base;
            SDL_free(base);
        }
        return d + "assets/";
    }();
    return dir;
}

} // namespace sdl
