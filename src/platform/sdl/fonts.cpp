/*
 * Opens font faces on demand through SDL_ttf and measures texts with them. face() keeps open faces
 * by font and pixel size, and measure() keeps extents by font and text, calling measure_uncached()
 * on a miss. That opens the face at the font's nominal size, whatever size the text is later drawn
 * at. Both caches are bounded, by different means.
 */
#include "platform/sdl/fonts.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sdl {

namespace {
// Faces of sizes other than the nominal ones are dropped past this many.
constexpr std::size_t max_faces = 40;
} // namespace

// The views point into the caller's text and last no longer than it does. A trailing newline adds
// an empty line, so "a\n" gives "a" and "".
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
}

Fonts::Fonts(const rt::AssetTable& assets, std::vector<std::string> font_dirs)
    : assets_(assets), dirs_(std::move(font_dirs)), reported_(assets.fonts.size(), false) {
    // SDL_ttf counts its initialisations, so every Fonts object holds one.
    ttf_ok_ = TTF_Init() == 0;
    if (!ttf_ok_) std::fprintf(stderr, "fonts: %s\n", TTF_GetError());
}

Fonts::~Fonts() {
    // Faces must be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, f] : faces_) TTF_CloseFont(f);
    if (ttf_ok_) TTF_Quit();
}

// Returns a face this object owns; callers must not close it. A later call that opens a new size
// may close faces of other than nominal size, so a returned pointer should not be held across
// calls.
TTF_Font* Fonts::face(rt::FontId font, int px) {
    if (!ttf_ok_ || font < 0 || static_cast<std::size_t>(font) >= assets_.fonts.size()) return nullptr;
    px = std::max(px, 1);
    const auto key = std::make_pair(font, px);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    if (faces_.size() >= max_faces) {
        // Keep the nominal faces; the others are cheap to reopen.
        for (auto it = faces_.begin(); it != faces_.end();) {
            const auto& def = assets_.fonts[static_cast<std::size_t>(it->first.first)];
            if (it->first.second != static_cast<int>(std::lround(def.size))) {
                TTF_CloseFont(it->second);
                it = faces_.erase(it);
            } else {
                ++it;
            }
        }
    }
    const rt::FontDef& def = assets_.fonts[static_cast<std::size_t>(font)];
    TTF_Font* f = nullptr;
    // Directories are tried in order and the first that opens the file wins.
    for (std::size_t i = 0; !f && i < dirs_.size(); ++i) f = TTF_OpenFont((dirs_[i] + def.file).c_str(), px);
    if (!f) {
        // A failed face is not cached, so each call tries the directories again, but the message
        // appears once per font.
        if (!reported_[static_cast<std::size_t>(font)]) {
            reported_[static_cast<std::size_t>(font)] = true;
            std::fprintf(stderr, "fonts: cannot open %s: %s\n", def.file.c_str(), TTF_GetError());
        }
        return nullptr;
    }
    faces_[key] = f;
    return f;
}

rt::TextExtent Fonts::measure(rt::FontId font, std::string_view text) {
    if (font < 0 || static_cast<std::size_t>(font) >= assets_.fonts.size()) return {};
    // Layout measures the same few texts every frame; shaping them is not cheap.
    std::string key = std::to_string(font);
    // The separator keeps font 1 with text "23" apart from font 12 with text "3".
    key.push_back('\x1f');
    key.append(text);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    // The whole cache is dropped when full, which needs no record of use; texts still shown are
    // simply measured again.
    if (measured_.size() >= max_measured) measured_.clear();
    const rt::TextExtent e = measure_uncached(font, text);
    measured_.emplace(std::move(key), e);
    return e;
}

rt::TextExtent Fonts::measure_uncached(rt::FontId font, std::string_view text) {
    TTF_Font* f = face(font, static_cast<int>(std::lround(assets_.fonts[static_cast<std::size_t>(font)].size)));
    if (!f) return {};
    const auto lines = split_lines(text);
    int widest = 0;
    std::string line;
    for (std::string_view l : lines) {
        if (l.empty()) continue;
        // TTF_SizeUTF8 wants a terminated string, which a view into a longer text is not.
        line.assign(l);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    }
    // Empty lines add no width but count towards the height.
    return {static_cast<double>(widest), static_cast<double>(lines.size()) * TTF_FontLineSkip(f)};
}

} // namespace sdl
