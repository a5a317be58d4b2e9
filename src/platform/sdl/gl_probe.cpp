/*
 * Decides whether OpenGL would run on the CPU, with the cheapest test first. The video driver's
 * name can settle it, then the absence of a device under /dev/dri; only after that is a GL context
 * made to read the renderer's name.
 */
#include "platform/sdl/gl_probe.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

namespace sdl {

namespace {

// Without a DRM device Mesa can only rasterise on the CPU; no GL context needed to tell.
bool has_gpu_device() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string n = e.path().filename().string();
        // rfind from position 0 tests for a prefix, matching names like card0 and renderD128.
        if (n.rfind("card", 0) == 0 || n.rfind("renderD", 0) == 0) return true;
    }
    return false;
}

std::string gl_renderer_string() {
    // A context needs a window, so a hidden one of a single pixel serves and is destroyed again
    // here.
    SDL_Window* w = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!w) return {};
    std::string name;
    if (SDL_GLContext ctx = SDL_GL_CreateContext(w)) {
        using GetString = const unsigned char* (*)(unsigned int);
        auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned int gl_renderer = 0x1F01;
        // The string belongs to GL, so it is copied before the context goes.
        if (get)
            if (const unsigned char* s = get(gl_renderer)) name = reinterpret_cast<const char*>(s);
        SDL_GL_DeleteContext(ctx);
    }
    SDL_DestroyWindow(w);
    return name;
}

} // namespace

bool software_gl_only() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) != "x11" && std::string(driver) != "wayland") return false;
    if (!has_gpu_device()) return true;
    // If no context could be made the name is empty, matches nothing below, and the answer is
    // false.
    std::string name = gl_renderer_string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
           name.find("software rasterizer") != std::string::npos;
}

} // namespace sdl
