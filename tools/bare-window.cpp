// The floor for the desktop game's idle figure: an SDL window that only clears
// itself and presents, 60 times a second, rendered as the game's host renders
// on a machine without a GPU (SDL's software renderer, framebuffer acceleration
// off) and paced by the same loop.
// Usage: tt_bare_window WIDTH HEIGHT
// With TT_EXIT_AFTER_FIRST_FRAME=1 it ends once its first frame is shown, as
// the game does, so the two start-ups can be measured side by side.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    if (w < 1 || h < 1) {
        std::fprintf(stderr, "%s: the size must be positive\n", argv[0]);
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "%s: cannot start SDL: %s\n", argv[0], SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare Window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!r) {
        std::fprintf(stderr, "%s: cannot open a window: %s\n", argv[0], SDL_GetError());
        return 1;
    }
    const char* once = std::getenv("TT_EXIT_AFTER_FIRST_FRAME");
    const bool first_frame_only = once && std::strcmp(once, "1") == 0;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 period = static_cast<Uint64>(freq / 60);
    Uint64 next = SDL_GetPerformanceCounter();
    for (bool quit = false; !quit;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) quit |= e.type == SDL_QUIT;
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        if (first_frame_only) std::_Exit(0);
        const Uint64 done = SDL_GetPerformanceCounter();
        next += period;
        if (done > next + period) next = done;
        if (next > done) {
            const Uint32 ms = static_cast<Uint32>(static_cast<double>(next - done) * 1000.0 / freq);
            if (ms > 0) SDL_Delay(ms);
        }
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
