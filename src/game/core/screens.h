#pragma once
// The game screens, one routine per value of `GMenu`. Each draws its screen
// for this frame and acts on the boxes released under the pointer; each sets
// `MenuType` first, which picks the next frame's background.
struct game_main;

void sc_game_mode_tutorial(game_main& gm);    // -4 teaching
void sc_game_mode_choose_low(game_main& gm);  // -3 multiplier choice 1 .. 10
void sc_game_mode_quiz_result(game_main& gm); // -2 quiz results
void sc_game_mode_choose(game_main& gm);      // -1 multiplier choice 1 .. 20
void sc_draw_game_menu(game_main& gm);        // 0 game menu
void sc_game_mode_endless(game_main& gm);     // 1 endless game
void sc_game_mode_battle(game_main& gm);      // 2 duel
void sc_game_mode_time(game_main& gm);        // 3 time run
void sc_game_mode_quiz(game_main& gm);        // 4 quiz
void sc_game_mode_haste(game_main& gm);       // 5 speed run, 8 hard speed run
void sc_game_mode_practice(game_main& gm);    // 6 practice
void sc_game_mode_connecting(game_main& gm);  // 7 connecting
