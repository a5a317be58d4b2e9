/*
 * Builds one table of the game's sprites, fonts and sounds and lends it read-only to whoever asks.
 * Code elsewhere refers to an entry by number, and that number is simply its position in its list,
 * so an entry moved or inserted here without the matching change to the constants in assets.h
 * shifts every later id without a compile error.
 */
#include "assets/assets.h"

#include "assets/sounds.h"

namespace {

// In a sprite row, width and height come first, then the reference point: 1200, 220, 600, 0 puts
// it at the top centre.
rt::AssetTable build_table() {
    rt::AssetTable t;
    // Sprites, in the order of their ids. Sizes are the SVG files' own sizes.
    t.sprites = {
        {"spr_cloud", {"cloud_0.svg", "cloud_1.svg", "cloud_2.svg", "cloud_3.svg"}, 900, 450, 450, 225},
        {"spr_game_logo", {"game_logo.svg"}, 1400, 340, 700, 170},
        {"spr_slider_cap", {"slider_cap_0.svg", "slider_cap_1.svg", "slider_cap_2.svg"}, 60, 100, 30, 50},
        {"spr_slider_bar", {"slider_bar_0.svg", "slider_bar_1.svg", "slider_bar_2.svg"}, 1, 100, 0, 50},
        {"spr_slider_mark", {"slider_mark_0.svg", "slider_mark_1.svg", "slider_mark_2.svg"}, 80, 80, 40, 40},
        {"spr_Kestro_logo", {"kestro_logo_0.svg", "kestro_logo_1.svg", "kestro_logo_2.svg", "kestro_logo_3.svg"}, 1000, 500, 500, 250},
        {"spr_kestro_intro_logo", {"kestro_intro_logo_0.svg", "kestro_intro_logo_1.svg", "kestro_intro_logo_2.svg", "kestro_intro_logo_3.svg"}, 1000, 1000, 500, 500},
        {"spr_kestro_intro_text", {"kestro_intro_text.svg"}, 1200, 220, 600, 0},
        {"spr_kestro_lock", {"kestro_lock.svg"}, 200, 200, 100, 100},
        {"spr_round", {"round.svg"}, 250, 250, 125, 125},
        {"spr_points", {"points.svg"}, 250, 250, 125, 125},
    };
    // Fonts, in the order of their ids: Andika, made for children learning to read.
    t.fonts = {
        {"fo_basic", "Andika-Regular.ttf", 64},
        {"fo_menu", "Andika-Bold.ttf", 80},
        {"fo_main", "Andika-Bold.ttf", 92},
        {"fo_fps", "DejaVuSans.ttf", 44},
        {"fo_text", "Andika-Regular.ttf", 60},
        {"fo_big", "Andika-Bold.ttf", 56},
        {"fo_bigger", "Andika-Bold.ttf", 120},
        {"fo_biggest", "Andika-Bold.ttf", 150},
    };
    // Relies on make_sounds returning the clips in snd_ order.
    t.sounds = make_sounds();
    return t;
}

} // namespace

const rt::AssetTable& asset_table() {
    // Built on the first call and kept until exit, so the reference stays valid.
    static const rt::AssetTable table = build_table();
    return table;
}
