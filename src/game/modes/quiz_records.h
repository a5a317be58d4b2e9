#pragma once
// The quiz's answer routines and the judgement of its records. Answers are
// recorded unjudged while the quiz runs; the results screen judges them.
#include <string>

struct game_main;

// Records the current question with the right offer (kind 0) or the typed entry (kind 1).
void sc_number_enter_quiz(game_main& gm, int kind);
// Records the current question with the wrong offer k (0 Hint_1, 1 Hint_2).
void sc_number_remove_quiz(game_main& gm, int k);
// True when the recorded answer i is the right product ("?" never is; "042" reads as 42).
bool sc_quiz_answer_correct(const game_main& gm, int i);
// The recorded answer i as the player gave it: the offer's number or the typed text.
std::string sc_quiz_answer_text(const game_main& gm, int i);
