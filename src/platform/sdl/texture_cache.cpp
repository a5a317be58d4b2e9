#include "platform/sdl/texture_cache.h"

#include <SDL.h>

namespace sdl {

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    for (auto& [key, e] : map_) SDL_DestroyTexture(e.tex.texture);
    map_.clear();
    lru_.clear();
    bytes_ = 0;
}

const CachedTexture* TextureCache::find(const std::string& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return &it->second.tex;
}

void TextureCache::evict_to(std::size_t budget) {
    while (bytes_ > budget && !lru_.empty()) {
        auto it = map_.find(lru_.back());
        bytes_ -= it->second.bytes;
        SDL_DestroyTexture(it->second.tex.texture);
        map_.erase(it);
        lru_.pop_back();
    }
}

const CachedTexture* TextureCache::put(const std::string& key, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    if (auto old = map_.find(key); old != map_.end()) {
        bytes_ -= old->second.bytes;
        SDL_DestroyTexture(old->second.tex.texture);
        lru_.erase(old->second.lru);
        map_.erase(old);
    }
    evict_to(budget_ > bytes ? budget_ - bytes : 0);
    lru_.push_front(key);
    Entry& e = map_[key];
    e.tex = {t, w, h};
    e.bytes = bytes;
    e.lru = lru_.begin();
    bytes_ += bytes;
    return &e.tex;
}

} // namespace sdl
