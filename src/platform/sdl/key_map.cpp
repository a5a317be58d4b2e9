#include "platform/sdl/key_map.h"

namespace sdl {

std::optional<rt::Key> game_key(const SDL_Keysym& k) {
    using rt::Key;
    auto digit = [](int d) { return static_cast<Key>(static_cast<int>(Key::D0) + d); };
    if (k.sym >= SDLK_0 && k.sym <= SDLK_9) return digit(k.sym - SDLK_0);
    // The numeric keypad by position, so it types digits whether Num Lock is on or off.
    if (k.scancode >= SDL_SCANCODE_KP_1 && k.scancode <= SDL_SCANCODE_KP_9) return digit(k.scancode - SDL_SCANCODE_KP_1 + 1);
    if (k.scancode == SDL_SCANCODE_KP_0) return digit(0);
    switch (k.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_TAB: return (k.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
    default: return std::nullopt;
    }
}

} // namespace sdl
