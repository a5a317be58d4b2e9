#include "assets/assets.h"

#include "assets/sounds.h"

namespace {

rt::AssetTable build_table() {
    rt::AssetTable t;
    // Sprites, in the order of their ids. Sizes are the SVG files' own sizes.
    t.sprites = {
        {"spr_cloud", {"cloud_0.svg", "cloud_1.svg", "cloud_2.svg", "cloud_3.svg"}, 900, 450, 450, 225},
    };
    // Fonts, in the order of their ids: Andika, made for children learning to read.
    t.fonts = {
        {"fo_basic", "Andika-Regular.ttf", 64},
        {"fo_menu", "Andika-Bold.ttf", 80},
        {"fo_main", "Andika-Bold.ttf", 92},
        {"fo_fps", "DejaVuSans.ttf", 44},
        {"fo_text", "Andika-Regular.ttf", 60},
        {"fo_big", "Andika-Bold.ttf", 64},
        {"fo_bigger", "Andika-Bold.ttf", 120},
        {"fo_biggest", "Andika-Bold.ttf", 150},
    };
    t.sounds = make_sounds();
    return t;
}

} // namespace

const rt::AssetTable& asset_table() {
    static const rt::AssetTable table = build_table();
    return table;
}
