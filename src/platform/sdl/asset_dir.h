#pragma once
// Where the game's data lies. Beside the executable first (the build tree's
// "assets/", an install's share folder reached from its games folder), so a
// build tree and a moved install both work; then the prefix it was built for.
// Fonts are read where Debian's font packages put them.
#include <optional>
#include <string>
#include <vector>

#include "runtime/assets.h"

namespace sdl {

// The data folders tried, in order, each with a trailing slash.
std::vector<std::string> data_dir_candidates();

// The first candidate holding an "images/" folder (else the first candidate).
std::string asset_dir();

// The folders searched for font files, in order, each with a trailing slash.
std::vector<std::string> font_dirs();

// One line naming what the game cannot start without (no data folder, an image
// or font missing or unreadable); nullopt when everything is there.
std::optional<std::string> missing_data(const rt::AssetTable& assets);

} // namespace sdl
