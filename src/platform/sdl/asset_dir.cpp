/*
 * Finds the folders for images and fonts and checks that the files an asset table names can be
 * read. Data folders come from the executable's place and a compile-time path, font folders from a
 * colon-separated list. missing_data joins the two searches and stops at the first problem, which
 * it returns as text.
 */
#include "platform/sdl/asset_dir.h"

#include <SDL.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

// Set by the build from the install layout; these defaults suit a build tree.
#ifndef TT_DATA_DIR_FROM_BIN
#define TT_DATA_DIR_FROM_BIN "../share/games/times-tables/"
#endif
#ifndef TT_DATA_DIR
#define TT_DATA_DIR "/usr/share/games/times-tables/"
#endif
#ifndef TT_FONT_DIRS
#define TT_FONT_DIRS "/usr/share/fonts/truetype/andika/:/usr/share/fonts/truetype/dejavu/"
#endif

namespace sdl {

namespace {

std::string exe_dir() {
    // Stays empty when SDL knows no base path; data_dir_candidates then leaves out both folders
    // that depend on it.
    std::string d;
    if (char* base = SDL_GetBasePath()) {
        d = base;
        SDL_free(base);
    }
    return d;
}

std::string with_slash(std::string d) {
    // An empty path stays empty, since a slash added to it would name the root folder.
    if (!d.empty() && d.back() != '/') d.push_back('/');
    return d;
}

bool is_dir(const std::string& path) {
    std::error_code ec;
    // The error_code overload answers false for a path that cannot be examined, where the other
    // would throw.
    return std::filesystem::is_directory(path, ec);
}

// Why a file cannot be read, or empty when its first byte can be.
std::string unreadable(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::strerror(errno);
    // Reaching the end of an empty file sets no error, so errno is cleared first to tell that from
    // a failed read. It is saved before fclose, which may change it.
    errno = 0;
    const bool ok = std::fgetc(f) != EOF;
    const int err = errno;
    std::fclose(f);
    if (ok) return {};
    return err ? std::strerror(err) : "empty file";
}

std::string joined(const std::vector<std::string>& dirs) {
    std::string s;
    for (const std::string& d : dirs) s += (s.empty() ? "" : ", ") + d;
    return s;
}

} // namespace

std::vector<std::string> data_dir_candidates() {
    const std::string exe = exe_dir();
    std::vector<std::string> dirs;
    const auto add = [&dirs](const std::string& d) {
        // Normalising works on the text alone and lets equal folders be recognised: from
        // "/usr/games/", the default relative path becomes "/usr/share/games/times-tables/", which
        // is also the default TT_DATA_DIR and so is listed once.
        const std::string normal = with_slash(std::filesystem::path(d).lexically_normal().string());
        if (std::find(dirs.begin(), dirs.end(), normal) == dirs.end()) dirs.push_back(normal);
    };
    if (!exe.empty()) {
        add(exe + "assets/");
        add(exe + TT_DATA_DIR_FROM_BIN);
    }
    // Added whatever the executable's folder is, so the list is never empty and asset_dir can take
    // its front.
    add(TT_DATA_DIR);
    return dirs;
}

std::string asset_dir() {
    // Chosen on the first call and kept for the whole run; an images folder that appears later
    // does not change it.
    static const std::string dir = [] {
        const std::vector<std::string> dirs = data_dir_candidates();
        for (const std::string& d : dirs)
            if (is_dir(d + "images")) return d;
        return dirs.front();
    }();
    return dir;
}

std::vector<std::string> font_dirs() {
    std::vector<std::string> dirs;
    const std::string list = TT_FONT_DIRS;
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        // Empty pieces are skipped: "a::b" gives "a/" and "b/", and a colon at the end adds
        // nothing.
        if (end > start) dirs.push_back(with_slash(list.substr(start, end - start)));
        start = end + 1;
    }
    return dirs;
}

std::optional<std::string> missing_data(const rt::AssetTable& assets) {
    const std::string dir = asset_dir();
    if (!is_dir(dir + "images"))
        return "no game data: none of " + joined(data_dir_candidates()) + " holds an images folder";
    for (const rt::SpriteDef& sprite : assets.sprites)
        for (const std::string& frame : sprite.frames)
            if (const std::string why = unreadable(dir + "images/" + frame); !why.empty())
                return "cannot read the image " + dir + "images/" + frame + ": " + why;
    const std::vector<std::string> fonts = font_dirs();
    for (const rt::FontDef& font : assets.fonts) {
        // A font needs one readable copy. An unreadable one does not end the search, and if no
        // later folder has a good copy, the last failure found is the one reported.
        std::string why = "not in " + joined(fonts);
        for (const std::string& d : fonts) {
            if (!std::filesystem::exists(d + font.file)) continue;
            why = unreadable(d + font.file);
            if (why.empty()) break;
            why = d + font.file + ": " + why;
        }
        if (!why.empty()) return "cannot read the font " + font.file + " (" + why + ")";
    }
    return std::nullopt;
}

} // namespace sdl
