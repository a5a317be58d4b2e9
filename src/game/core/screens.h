#pragma once
// The game screens: the values of `GMenu` by name, and the table that the
// controller's dispatch and the tests walk. The numbers are the system's own
// (a mode's screen has the mode's number, 1 .. mode_count, as `GameMode`
// counts them).
// Each routine draws its screen for this frame and acts on the boxes released
// under the pointer; each sets `MenuType` first, which picks the next frame's
// background.
#include <array>

struct game_main;

enum GameScreen : int {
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
    screen_last = screen_hard_speed_run, // the last mode: a new one follows it and becomes the last
};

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

struct GameScreenEntry {
    GameScreen GMenu;
    const char* name;
    void (*routine)(game_main&);
};

// Every screen from screen_teaching to screen_last has one row of
// the table (screens.cpp checks it at compile time); the modes are the last
// ones, 1 .. mode_count.
inline constexpr int game_screen_count = screen_last - screen_teaching + 1;
inline constexpr int mode_count = screen_last - screen_endless + 1;

// In dispatch order: a switch to a screen further down the table runs that
// screen in the same frame, one further up in the next frame.
extern const std::array<GameScreenEntry, game_screen_count> game_screens;

// Whether `value` names one of the screens above.
constexpr bool is_game_screen(int value) { return value >= screen_teaching && value <= screen_last; }

// Whether `value` is the screen of a game mode (1 .. mode_count).
constexpr bool is_mode_screen(int value) { return value >= screen_endless && value <= screen_last; }

// The text id of a mode's name on the game menu's box (mode 1 .. mode_count).
int mode_label(int mode);
