#pragma once
// Rasterised pictures kept for later frames, least recently used dropped first
// once their pixels pass a byte budget. A cache that keeps pixels (for a
// software target drawn on directly) makes a texture of a picture only when
// one is asked for.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/direct_draw.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace sdl {

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr; // ARGB8888, kept only by a cache that keeps pixels
    std::vector<RowSpan> spans;    // with the pixels: what each row paints
    int w = 0, h = 0;
    std::vector<RowSpan> flats;    // with the pixels: each row's longest run of one pixel value
    uint64_t serial = 0;           // differs for every picture the cache has made
};

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::size_t budget_bytes, bool keep_pixels = false)
        : renderer_(renderer), budget_(budget_bytes), keep_pixels_(keep_pixels) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture under key, marked as just used; nullptr if absent.
    CachedTexture* find(const std::string& key);
    // Stores the surface (taken over): as a texture, or as pixels when the cache keeps pixels.
    // nullptr on failure.
    CachedTexture* put(const std::string& key, SDL_Surface* surface);
    // The picture's texture, made from its pixels when first asked for; nullptr on failure.
    SDL_Texture* texture(CachedTexture& t);
    void clear();
    // A new byte budget; pictures beyond it are dropped at once.
    void set_budget(std::size_t budget_bytes);
    bool keeps_pixels() const { return keep_pixels_; }
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return map_.size(); }
    // Pictures dropped so far, to fit the budget or replaced.
    std::size_t dropped() const { return dropped_; }

private:
    struct Entry {
        CachedTexture tex;
        std::list<std::string>::iterator lru;
    };
    static std::size_t bytes_of(const CachedTexture& t);
    static void release(CachedTexture& t);
    void evict_to(std::size_t budget);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    bool keep_pixels_;
    std::size_t bytes_ = 0;
    uint64_t serial_ = 0;
    std::size_t dropped_ = 0;
    std::list<std::string> lru_; // most recent first
    std::unordered_map<std::string, Entry> map_;
};

} // namespace sdl
