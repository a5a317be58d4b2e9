#pragma once
// Rasterised pictures kept as textures, least recently used dropped first once
// their pixels pass a byte budget.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace sdl {

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::size_t budget_bytes)
        : renderer_(renderer), budget_(budget_bytes) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture under key, marked as just used; nullptr if absent.
    const CachedTexture* find(const std::string& key);
    // Makes a texture of the surface (then freed) and stores it; nullptr on failure.
    const CachedTexture* put(const std::string& key, SDL_Surface* surface);
    void clear();
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return map_.size(); }

private:
    struct Entry {
        CachedTexture tex;
        std::size_t bytes;
        std::list<std::string>::iterator lru;
    };
    void evict_to(std::size_t budget);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<std::string> lru_; // most recent first
    std::unordered_map<std::string, Entry> map_;
};

} // namespace sdl
