#pragma once
// The answer area at the bottom of the single-player screens: three offered
// results (Choice) or the twelve-key pad (Write), each box bound to a routine.
struct game_main;

// What the boxes of the answer area call when tapped.
struct AnswerRoutines {
    void (*right_offer)(game_main&);
    void (*wrong_offer)(game_main&, int k); // k: 0 for Hint_1, 1 for Hint_2
    void (*digit)(game_main&, int d);
    void (*remove)(game_main&);             // the "<" key
    void (*enter)(game_main&);              // the ">" key
    bool hide_picked = true;                // a picked wrong offer is neither drawn nor tappable
};

// Draws the answer area of the current `Style` and runs the routine of the box tapped.
void sc_answer_area(game_main& gm, const AnswerRoutines& on);
