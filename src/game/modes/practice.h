#pragma once
// Practice's own answer routine.
struct game_main;

// Takes the next entry of the practice list, or ends practice after the last.
void sc_number_enter_practice(game_main& gm);
