// The screen table: the screens before the modes, then the modes of
// game_modes; and the check that it holds every screen of GameScreen once.
#include "game/core/screens.h"

namespace {
constexpr std::array<GameScreenEntry, game_screen_count - mode_count> other_screens{{
    {screen_table_today, "your table today", sc_game_table_today},
    {screen_teaching, "teaching", sc_game_mode_tutorial},
    {screen_choose_low, "multiplier choice 1-10", sc_game_mode_choose_low},
    {screen_quiz_result, "quiz results", sc_game_mode_quiz_result},
    {screen_choose, "multiplier choice 1-20", sc_game_mode_choose},
    {screen_game_menu, "game menu", sc_draw_game_menu},
}};

constexpr std::array<GameScreenEntry, game_screen_count> with_modes() {
    std::array<GameScreenEntry, game_screen_count> all{};
    std::size_t n = 0;
    for (const GameScreenEntry& s : other_screens) all[n++] = s;
    for (const GameModeEntry& m : game_modes) all[n++] = {m.GMenu, m.name, m.routine};
    return all;
}
} // namespace

constexpr std::array<GameScreenEntry, game_screen_count> game_screens = with_modes();

namespace {
// Each screen number of the range once. (Not its routine too: with the
// sanitizers a function's address is no constant expression.)
constexpr bool every_screen_once() {
    for (int value = screen_first; value <= screen_last; ++value) {
        int rows = 0;
        for (const GameScreenEntry& s : game_screens) rows += s.GMenu == value ? 1 : 0;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(every_screen_once(), "game_screens must hold every GameScreen once");
} // namespace
