// Starting and leaving a game, and the result overlay.
#include "game/core/game_main.h"
#include "game/core/questions.h"
#include "game/core/screens.h"
#include "menus/palette.h"
#include "runtime/audio.h"
#include "shell/kestro.h"

void sc_start(game_main& gm) {
    set_menu_delay(); // the releasing tap must reach no box of the next screen
    sc_connect(gm);
    sc_quiz_set(gm);
    sc_round_score(gm);
    sc_battlelock(gm);
    sc_game_mode_init_battle(gm);
    sc_game_mode_init_time_run(gm);
    sc_multiplies(gm);
    sc_win(gm);
    gm.PracticeSkip = 0;
    // A mode on a chosen multiplier starts on multiplier 1, which fits the
    // small table; its choice screen sets the range again.
    if (gm.DifficultyLock == 1) gm.DifficultyRange = gm.DifficultyRangeEasy;
    else if (gm.Difficulty == 1) gm.DifficultyRange = gm.DifficultyRangeEasy;
    else if (gm.Difficulty == 2) gm.DifficultyRange = gm.DifficultyRangeHard;
    generate_numbers(gm);
}

void sc_pause(game_main& gm) {
    sc_color_new(gm);
    rt::audio_play_sound(gm.S_Back, 1, false);
    gm.GMenu = screen_game_menu;
    set_menu_delay();
}

namespace {
void show_result(game_main& gm, rt::SoundId sound, int win) {
    rt::audio_play_sound(sound, 1, false);
    sc_result_shown(win);
    gm.Win = win;
    gm.alarm[alarm_overlay] = gm.WinAlarm;
}
} // namespace

void sc_win_yes(game_main& gm) { show_result(gm, gm.S_Win, 1); }
void sc_win_no(game_main& gm) { show_result(gm, gm.S_Lost, 2); }
void sc_win_top(game_main& gm) { show_result(gm, gm.S_Win, 3); }
void sc_win_bot(game_main& gm) { show_result(gm, gm.S_Win, 4); }
void sc_win_noone(game_main& gm) { show_result(gm, gm.S_Win, 5); }
