#pragma once
// Start tapped while a row of the game menu is still to be chosen (no style,
// or no difficulty where the mode takes one): nothing starts and nothing of
// the choice changes, but the click sounds and the row to choose flashes for
// a moment, so the child sees what is missing.
struct game_main;

// The rows that can be missing a choice.
enum class MenuRow { Style, Difficulty };

// How long the flash lasts, and how long each of its lit and dark halves.
inline constexpr int start_hint_frames = 48, start_hint_blink = 8;

// Starts the flash (Start found a row missing).
void menu_hint_start(game_main& gm);
// Whether the row's boxes are drawn lit in this frame: while the flash runs,
// on its lit halves, and only while the row is still missing its choice.
bool menu_hint_lit(const game_main& gm, MenuRow row);
// Counts the flash down; once a frame, after the menu is drawn.
void menu_hint_step(game_main& gm);
