#pragma once
// The desktop's keys that play the game.
#include <SDL.h>

#include <optional>

#include "runtime/keys.h"

namespace sdl {

// The game key a pressed key stands for, nothing for the others.
std::optional<rt::Key> game_key(const SDL_Keysym& k);

} // namespace sdl
