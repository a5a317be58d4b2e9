#pragma once
// Where the art and fonts lie: the "assets" folder next to the executable.
#include <string>

namespace sdl {

// "<executable folder>/assets/", with the trailing slash.
std::string asset_dir();

} // namespace sdl
