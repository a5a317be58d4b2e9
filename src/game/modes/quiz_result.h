#pragma once
// One row of the quiz results.
#include "runtime/color.h"

struct game_main;

// Draws result row i centred at (x, y): the question with the player's answer,
// "Correct" or "Wrong", and for a wrong answer the right product in green.
void sc_number_quiz_results(game_main& gm, int i, double x, double y, double scale, rt::Color colour, double border,
                            double alpha);
