#pragma once
// The game's fonts through SDL_ttf: measurement at the nominal size and faces
// at any pixel size for rendering. The desktop and offscreen hosts measure
// here, so layout in tests equals layout in the window; the browser measures
// the same font files with its canvas (src/platform/web/text.js).
#include <map>
#include <unordered_map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/assets.h"
#include "runtime/host.h"

typedef struct _TTF_Font TTF_Font;

namespace sdl {

// Splits a text at '\n'; an empty text is one empty line.
std::vector<std::string_view> split_lines(std::string_view text);

class Fonts {
public:
    // Fonts are read from the first of font_dirs (each with a trailing slash)
    // holding the file, when first used.
    Fonts(const rt::AssetTable& assets, std::vector<std::string> font_dirs);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Widest line by lines x line skip, in units at scale 1; zero for an unknown font.
    rt::TextExtent measure(rt::FontId font, std::string_view text);
    // The face of a font at a pixel size (>= 1); nullptr if the file cannot be read.
    TTF_Font* face(rt::FontId font, int px);

private:
    rt::TextExtent measure_uncached(rt::FontId font, std::string_view text);
    static constexpr std::size_t max_measured = 4096;

    const rt::AssetTable& assets_;
    std::unordered_map<std::string, rt::TextExtent> measured_;
    std::vector<std::string> dirs_;
    std::map<std::pair<rt::FontId, int>, TTF_Font*> faces_;
    std::vector<bool> reported_;
    bool ttf_ok_ = false;
};

} // namespace sdl
