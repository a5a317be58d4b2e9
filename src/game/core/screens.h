#pragma once
// The game screens: the values of `GMenu` by name, and the table that the
// controller's dispatch and the tests walk. The numbers are the system's own
// (a mode's screen has the mode's number, 1 .. 8, as `GameMode` counts them).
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

// In dispatch order: a switch to a screen further down the table runs that
// screen in the same frame, one further up in the next frame.
inline constexpr std::array<GameScreenEntry, 13> game_screens{{
    {screen_teaching, "teaching", sc_game_mode_tutorial},
    {screen_choose_low, "multiplier choice 1-10", sc_game_mode_choose_low},
    {screen_quiz_result, "quiz results", sc_game_mode_quiz_result},
    {screen_choose, "multiplier choice 1-20", sc_game_mode_choose},
    {screen_game_menu, "game menu", sc_draw_game_menu},
    {screen_endless, "endless game", sc_game_mode_endless},
    {screen_duel, "duel", sc_game_mode_battle},
    {screen_time_run, "time run", sc_game_mode_time},
    {screen_quiz, "quiz", sc_game_mode_quiz},
    {screen_speed_run, "speed run", sc_game_mode_haste},
    {screen_practice, "practice", sc_game_mode_practice},
    {screen_connecting, "connecting", sc_game_mode_connecting},
    {screen_hard_speed_run, "hard speed run", sc_game_mode_haste},
}};

// Whether `value` names one of the screens above.
constexpr bool is_game_screen(int value) {
    for (const auto& s : game_screens)
        if (s.GMenu == value) return true;
    return false;
}

// Whether `value` is the screen of a game mode (1 .. 8).
constexpr bool is_mode_screen(int value) {
    return value >= screen_endless && value <= screen_hard_speed_run;
}
