// The initialisers of the controller's field groups, run at creation and by
// every Start.
#include "game/core/game_main.h"
#include "shell/kestro.h"

void sc_round_score(game_main& gm) {
    gm.Round = 1;
    gm.RoundMax = 10;
    gm.Score = 0;
    gm.ScoreTop = 0;
    gm.ScoreBot = 0;
}

// sc_start runs this too, so each new game falls back to multiplier 1 with a full countdown.
void sc_multiplies(game_main& gm) {
    gm.MutlipliesTimePar = time_in_seconds(60);
    gm.MutlipliesTime = gm.MutlipliesTimePar;
    gm.Multiplies = 1;
}

void sc_game_mode_init_time_run(game_main& gm) {
    gm.GTimePar = time_in_seconds(20);
    gm.GTime = gm.GTimePar;
}

// Clears the shared pair only; sc_game_mode_init_battle clears the pairs of the two duel players.
void sc_battlelock(game_main& gm) { gm.BattlelockSpec = {0, 0}; }

void sc_game_mode_init_battle(game_main& gm) {
    gm.NumberResultTop = "?";
    gm.NumberResultBot = "?";
    gm.BattlelockTop = 0;
    gm.BattlelockBot = 0;
    gm.BattlelockSpecTop = {0, 0};
    gm.BattlelockSpecBot = {0, 0};
}

void sc_quiz_set(game_main& gm) {
    gm.QuizRound = 0;
    gm.QuizN1.fill(0);
    gm.QuizN2.fill(0);
    gm.QuizR.fill(0);
    gm.QuizYR.fill(rt::Value(0));
}

void sc_connect(game_main& gm) {
    gm.Connecting1.reset();
    gm.Connect.reset();
    // fill(0) leaves the optional entries of ConnectingN2 and Connected holding 0, which is not
    // the none that marks a paired entry.
    gm.ConnectingN1.fill(0);
    gm.ConnectingN2.fill(0);
    gm.Connected.fill(0);
}

void sc_win(game_main& gm) {
    gm.Win = 0;
    // Only stored here; show_result copies it into the overlay alarm when a game ends.
    gm.WinAlarm = time_in_seconds(4);
    // A cleared overlay must not end a later game when its countdown runs out.
    gm.alarm[alarm_overlay] = -1;
}

// on_create runs this but sc_start does not; the 21 entries become the factors 0 to 20.
void sc_tutorial(game_main& gm) {
    gm.TutorialMultiplier = 1;
    for (std::size_t k = 0; k < gm.TutorialN1.size(); ++k) gm.TutorialN1[k] = static_cast<int>(k);
}

void sc_localization(game_main& gm) { gm.TXT_multiplier = " x "; }
