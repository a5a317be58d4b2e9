#pragma once
// The question generator: factors, the right result, two wrong offers and
// their slots, plus the shuffled factor lists of practice and connecting.
struct game_main;

// The right result of the current question: the one place it is computed.
int sc_product(const game_main& gm);
// The largest factor of the chosen difficulty's table: 10 (small) or 20 (large).
int sc_table_top(const game_main& gm);

// A new question with its offers, fresh practice and connecting lists, cleared answers.
void generate_numbers(game_main& gm);
// New wrong offers and slots for the current factors with spread 1 (practice).
void sc_practice_hint(game_main& gm);
// Slots, right result and the two wrong offers for the current factors, spread
// HintRange; numbers the question as a new one.
void sc_hint_offers(game_main& gm);
// Reads the current question aloud the first time a screen shows it.
void sc_question_shown(game_main& gm);
// Reads a result's headline aloud (Win 1 to 5).
void sc_result_shown(int win);
// A fresh shuffled practice list 1 .. n and PracticeTurnMax.
void sc_non_repetetive_number_list(game_main& gm);
// Fresh shuffled connecting columns, each 1 .. 10.
void sc_non_repetetive_number_list_connecting(game_main& gm);
