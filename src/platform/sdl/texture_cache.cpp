/*
 * Keeps pictures under string keys in a map, with a list of the same keys ordered by use and a
 * running byte total. Lookups move a key to the front, and storing or shrinking the budget frees
 * pictures from the back. Map, list and total must change together, since eviction finds its
 * victim through the list's last key.
 */
#include "platform/sdl/texture_cache.h"

#include <SDL.h>
#include <utility>

namespace sdl {

namespace {
std::size_t area_bytes(const CachedTexture& t) {
    return static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
}
} // namespace

TextureCache::~TextureCache() { clear(); }

std::size_t TextureCache::bytes_of(const CachedTexture& t) {
    // A picture holding both forms counts twice: 10 by 10 with texture and pixels is 800 bytes.
    return (t.texture ? area_bytes(t) : 0) + (t.pixels ? area_bytes(t) : 0);
}

void TextureCache::release(CachedTexture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.pixels) SDL_FreeSurface(t.pixels);
    t = {};
}

void TextureCache::clear() {
    for (auto& [key, e] : map_) release(e.tex);
    map_.clear();
    lru_.clear();
    bytes_ = 0;
}

CachedTexture* TextureCache::find(const std::string& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    // Splicing moves the node itself, so the iterator stored in the entry stays valid.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return &it->second.tex;
}

void TextureCache::set_budget(std::size_t budget_bytes) {
    budget_ = budget_bytes;
    evict_to(budget_);
}

void TextureCache::evict_to(std::size_t budget) {
    while (bytes_ > budget && !lru_.empty()) {
        auto it = map_.find(lru_.back());
        bytes_ -= bytes_of(it->second.tex);
        release(it->second.tex);
        map_.erase(it);
        lru_.pop_back();
        ++dropped_;
    }
}

CachedTexture* TextureCache::put(const std::string& key, SDL_Surface* surface) {
    if (!surface) return nullptr;
    CachedTexture made{nullptr, nullptr, {}, surface->w, surface->h, {}, ++serial_};
    if (keep_pixels_) {
        made.pixels = surface;
        made.spans = painted_spans(surface);
        made.flats = flat_runs(surface);
    } else {
        // A failed upload returns before the old entry is touched, so the key keeps its former
        // picture.
        made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (!made.texture) return nullptr;
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    }
    if (auto old = map_.find(key); old != map_.end()) {
        bytes_ -= bytes_of(old->second.tex);
        release(old->second.tex);
        lru_.erase(old->second.lru);
        map_.erase(old);
        ++dropped_;
    }
    const std::size_t bytes = bytes_of(made);
    // Room is made before the insertion, so the new picture cannot evict itself: with a budget of
    // 100 and 30 bytes coming, the others shrink to 70. One larger than the budget is still
    // stored.
    evict_to(budget_ > bytes ? budget_ - bytes : 0);
    lru_.push_front(key);
    Entry& e = map_[key];
    e.tex = std::move(made);
    e.lru = lru_.begin();
    bytes_ += bytes;
    return &e.tex;
}

SDL_Texture* TextureCache::texture(CachedTexture& t) {
    if (t.texture || !t.pixels) return t.texture;
    t.texture = SDL_CreateTextureFromSurface(renderer_, t.pixels);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    // Counted without evicting, so t stays valid for the caller; the next put trims the total.
    bytes_ += area_bytes(t);
    return t.texture;
}

} // namespace sdl
