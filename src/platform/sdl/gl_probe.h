#pragma once
// Whether OpenGL here is only a CPU rasteriser, on which SDL's default renderer
// keeps a thread per core busy; the software renderer is then far cheaper.

namespace sdl {

// True when no GPU device exists or the GL renderer is llvmpipe/softpipe.
// Call after SDL_Init(SDL_INIT_VIDEO) and before the game's window exists.
bool software_gl_only();

} // namespace sdl
