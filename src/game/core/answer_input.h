#pragma once
// The typed answer and the answer routines of the single-player modes. Every
// routine starts the input cool-down first, so one tap acts once.
#include <string_view>

struct game_main;

// True when a typed answer ("?" or one to three digits) reads as the product;
// a leading zero counts as nothing ("05" is 5), "?" is never right.
bool sc_number_is_right(std::string_view typed, int product);
// Appends digit d (0 .. 9) to the typed answer; a fourth digit is ignored silently.
void sc_number_add(game_main& gm, int d);
// Removes the typed answer's last digit ("?" when none is left).
void sc_number_remove(game_main& gm);
// A wrong answer: wrong sound, a point off unless the score is 0.
void sc_number_wrong(game_main& gm);
// The ">" key of a mode where only the right number moves on: `right` runs
// for it, a wrong one counts as wrong.
void sc_number_enter_if_right(game_main& gm, void (*right)(game_main&));
// Endless game, ">" key: a right answer brings the next question.
void sc_number_enter(game_main& gm);
// Time run and speed runs, ">" key: the right answer on the last round ends the course.
void sc_number_enter_time(game_main& gm);
// Endless game, the right offer.
void sc_number_enter_choose(game_main& gm);
// Time run and speed runs, the right offer.
void sc_number_enter_choose_time(game_main& gm);
// A wrong offer k (0 for Hint_1, 1 for Hint_2): hidden for the rest of the question.
void sc_number_remove_choose(game_main& gm, int k);
