// The screen table, and the check that it holds every screen of GameScreen once.
#include "game/core/screens.h"

constexpr std::array<GameScreenEntry, game_screen_count> game_screens{{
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

namespace {
// Each screen number of the range once. (Not its routine too: with the
// sanitizers a function's address is no constant expression.)
constexpr bool every_screen_once() {
    for (int value = screen_teaching; value <= screen_last; ++value) {
        int rows = 0;
        for (const GameScreenEntry& s : game_screens) rows += s.GMenu == value ? 1 : 0;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(every_screen_once(), "game_screens must hold every GameScreen once");
} // namespace
