#pragma once
// The game screens: the values of `GMenu` by name, the table of modes (what
// the game menu shows and sets for each), and the screen table that the
// controller's dispatch and the tests walk. The numbers are the system's own
// (a mode's screen has the mode's number, 1 .. mode_count, as `GameMode`
// counts them).
// Each routine draws its screen for this frame and acts on the boxes released
// under the pointer; each sets `MenuType` first, which picks the next frame's
// background.
#include <array>

#include "localization/text_ids.h"

struct game_main;

enum GameScreen : int {
    screen_table_today = -5,    // "Your table today": this run's facts as a grid
    screen_teaching = -4,       // the table of one multiplier
    screen_choose_low = -3,     // multiplier choice 1 .. 10 (connecting)
    screen_quiz_result = -2,    // the quiz's ten answers marked
    screen_choose = -1,         // multiplier choice 1 .. 20 (speed run, practice)
    screen_game_menu = 0,       // style, difficulty, mode, Start
    screen_endless = 1,         // the modes, numbered as GameMode
    screen_duel = 2,
    screen_time_run = 3,
    screen_quiz = 4,
    screen_speed_run = 5,
    screen_practice = 6,
    screen_connecting = 7,
    screen_hard_speed_run = 8,
    screen_tricky = 9,          // a new mode takes the next number and a row of game_modes
};

void sc_game_table_today(game_main& gm);
void sc_game_mode_tutorial(game_main& gm);
void sc_game_mode_choose_low(game_main& gm);
void sc_game_mode_quiz_result(game_main& gm);
void sc_game_mode_choose(game_main& gm);
void sc_draw_game_menu(game_main& gm);
void sc_game_mode_endless(game_main& gm);
void sc_game_mode_battle(game_main& gm);
void sc_game_mode_time(game_main& gm);
void sc_game_mode_quiz(game_main& gm);
void sc_game_mode_haste(game_main& gm);     // speed run and hard speed run
void sc_game_mode_practice(game_main& gm);
void sc_game_mode_connecting(game_main& gm);
void sc_game_mode_tricky(game_main& gm);    // this run's missed and slow facts

struct GameScreenEntry {
    GameScreen GMenu;
    const char* name;
    void (*routine)(game_main&);
};

// What choosing a mode on the game menu leaves as it is.
inline constexpr int unchanged = -1;

// The modes in their order, one row each: the order is the screen number, the
// game menu's boxes (two to a row) and the order its tests walk them in.
struct GameModeEntry {
    GameScreen GMenu;
    const char* name;
    void (*routine)(game_main&);
    int text, description; // the box's label, the description under the boxes
    // What choosing the mode sets: locks of the style and the difficulty, the
    // style and difficulty it fixes, and whether it takes a chosen multiplier.
    int style_lock, style, difficulty_lock, difficulty, multiplies;
};
inline constexpr std::array game_modes{
    GameModeEntry{screen_endless, "endless game", sc_game_mode_endless, txt_endless, txt_about_endless, 0, unchanged, 0, unchanged, 0},
    GameModeEntry{screen_duel, "duel", sc_game_mode_battle, txt_duel, txt_about_duel, 0, unchanged, 0, unchanged, 0},
    GameModeEntry{screen_time_run, "time run", sc_game_mode_time, txt_time_run, txt_about_time_run, 0, unchanged, 0, unchanged, 0},
    GameModeEntry{screen_quiz, "quiz", sc_game_mode_quiz, txt_quiz, txt_about_quiz, 0, unchanged, 0, unchanged, 0},
    GameModeEntry{screen_speed_run, "speed run", sc_game_mode_haste, txt_speed_run, txt_about_speed_run, 0, unchanged, 1, 0, 1},
    GameModeEntry{screen_practice, "practice", sc_game_mode_practice, txt_practice, txt_about_practice, 0, unchanged, 1, 0, 1},
    GameModeEntry{screen_connecting, "connecting", sc_game_mode_connecting, txt_connecting, txt_about_connecting, 1, 0, 1, 0, 1},
    GameModeEntry{screen_hard_speed_run, "hard speed run", sc_game_mode_haste, txt_hard_speed_run, txt_about_hard_speed_run, 0, unchanged, 0, unchanged, 0},
    GameModeEntry{screen_tricky, "tricky facts", sc_game_mode_tricky, txt_tricky, txt_about_tricky, 0, unchanged, 0, unchanged, 0},
};

inline constexpr int mode_count = static_cast<int>(game_modes.size());
inline constexpr int screen_last = screen_endless + mode_count - 1; // the last mode's screen
inline constexpr int screen_first = screen_table_today;             // the lowest number
// Every screen from screen_first to screen_last has one row of the screen
// table (screens.cpp checks it at compile time); the modes are the last ones.
inline constexpr int game_screen_count = screen_last - screen_first + 1;

namespace detail {
constexpr bool modes_numbered_in_order() {
    for (int i = 0; i < mode_count; ++i)
        if (game_modes[static_cast<std::size_t>(i)].GMenu != screen_endless + i) return false;
    return true;
}
} // namespace detail
static_assert(detail::modes_numbered_in_order(), "game_modes holds the modes in the order of their numbers");

// In dispatch order: a switch to a screen further down the table runs that
// screen in the same frame, one further up in the next frame.
extern const std::array<GameScreenEntry, game_screen_count> game_screens;

// Whether `value` names one of the screens above.
constexpr bool is_game_screen(int value) { return value >= screen_first && value <= screen_last; }

// Whether `value` is the screen of a game mode (1 .. mode_count).
constexpr bool is_mode_screen(int value) { return value >= screen_endless && value <= screen_last; }

// The row of mode 1 .. mode_count.
constexpr const GameModeEntry& game_mode(int mode) { return game_modes[static_cast<std::size_t>(mode - 1)]; }
// The text id of a mode's name on the game menu's box (mode 1 .. mode_count).
constexpr int mode_label(int mode) { return game_mode(mode).text; }
