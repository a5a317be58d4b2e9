#pragma once
// Every sprite, font and sound of the game, by the names the game code uses.
// The table behind them is what the runtime and the hosts load.
#include "runtime/assets.h"

// Sprites
inline constexpr rt::SpriteId spr_cloud = 0; // several cloud pictures, white for tinting
inline constexpr rt::SpriteId spr_game_logo = 1;    // the game's logo picture above the framework pages
inline constexpr rt::SpriteId spr_slider_cap = 2;   // sound slider end cap, three white layers
inline constexpr rt::SpriteId spr_slider_bar = 3;   // sound slider bar, one unit wide, three white layers
inline constexpr rt::SpriteId spr_slider_mark = 4;  // sound slider level mark, three white layers
inline constexpr rt::SpriteId spr_Kestro_logo = 5;        // framework logo: 0 mark, 1 white mark, 2 wordmark, 3 both (splash)
inline constexpr rt::SpriteId spr_kestro_intro_logo = 6;  // intro logo, one piece per image 0..3, shared centre
inline constexpr rt::SpriteId spr_kestro_intro_text = 7;  // intro caption, reference point at its top centre
inline constexpr rt::SpriteId spr_kestro_lock = 8;        // lock icon, white for tinting
inline constexpr rt::SpriteId spr_round = 9;  // round counter icon of the game screens, white for tinting
inline constexpr rt::SpriteId spr_points = 10; // points icon of the game screens, white for tinting

// Fonts
inline constexpr rt::FontId fo_basic = 0;   // version lines
inline constexpr rt::FontId fo_menu = 1;    // labels of the framework pages' buttons
inline constexpr rt::FontId fo_main = 2;    // the framework's main font (lock pages)
inline constexpr rt::FontId fo_fps = 3;     // frame-rate overlay
inline constexpr rt::FontId fo_text = 4;    // mode descriptions of the game menu
inline constexpr rt::FontId fo_big = 5;     // game menu labels
inline constexpr rt::FontId fo_bigger = 6;  // glyphs and read-outs of the game screens
inline constexpr rt::FontId fo_biggest = 7; // questions, offers and keypad labels

// Sounds
inline constexpr rt::SoundId snd_click = 0;
inline constexpr rt::SoundId snd_correct = 1;
inline constexpr rt::SoundId snd_wrong = 2;
inline constexpr rt::SoundId snd_back = 3;
inline constexpr rt::SoundId snd_win = 4;
inline constexpr rt::SoundId snd_lost = 5;

// The whole table (sounds are synthesised the first time it is asked for).
const rt::AssetTable& asset_table();
