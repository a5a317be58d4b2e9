#pragma once
// The game controller: one per game or teaching scene. It owns every piece of
// game state in plain fields, fills the background, runs the screen routine of
// `GMenu` each frame, spawns the drifting clouds and ends the result overlay.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/core/fact_record.h"
#include "game/core/tricky_round.h"
#include "runtime/instance.h"
#include "runtime/value.h"
#include "shell/palette_fields.h"

// The controller's countdowns (indices into rt::Instance::alarm).
inline constexpr int alarm_camera = 0;
inline constexpr int alarm_cloud = 1;
inline constexpr int alarm_overlay = 2;

struct game_main : rt::Instance, PaletteFields {
    ~game_main() override;
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw_begin() override;
    void on_draw() override;

    // Screen state
    int GMenu = 0;                // current game screen (GameScreen in screens.h)
    rt::Value MenuType = "Game";  // "Menu" (menu background) or "Game" (play background), set by each screen
    int Win = 0;                  // overlay: 0 none, 1 finished, 2 lost, 3/4 duel top/bottom, 5 draw
    int WinAlarm = 0;             // frames the overlay stays

    // Sound roles
    rt::SoundId S_Correct = rt::no_asset, S_Wrong = rt::no_asset, S_Click = rt::no_asset;
    rt::SoundId S_Back = rt::no_asset, S_Win = rt::no_asset, S_Lost = rt::no_asset;

    // The player's choices
    int Style = 1;                // 1 Choice, 2 Write, 0 none
    int StyleLock = 0;            // 1 while the mode fixes the style
    int Difficulty = 1;           // 1 small table, 2 large table, 0 none
    int DifficultyLock = 0;       // 1 while the mode takes a chosen multiplier
    int GameMode = 1;             // selected mode, 1 .. 8
    int DifficultyMultiplies = 0; // 1 while the first factor is the chosen multiplier
    int Multiplies = 1;           // chosen multiplier, 1 .. 20
    double DifficultyRangeEasy = 0, DifficultyRangeHard = 0;
    double DifficultyRange = 0;   // factors run from 0 to its square root
    int DifficultyHint = 0;       // spread of the wrong offers
    std::vector<std::string> TXX; // mode description, one per language
    int StartHint = 0;            // frames left of the flash of a row Start found unchosen

    // The question
    int Number_1 = 0, Number_2 = 0;
    long QuestionNumber = 0, QuestionSpoken = 0; // each new question's number; the last one read aloud
    int Hint_R = 0, Hint_1 = 0, Hint_2 = 0;
    int HintRange = 0;
    std::array<int, 3> HintPosition{0, 1, 2}; // slots of Hint_1, Hint_2, Hint_R
    std::string NumberResult = "?", NumberResultTop = "?", NumberResultBot = "?";
    long QuestionSerial = 0;   // counts the questions put up, so a repeat of the same factors is a new one
    std::vector<int> Practice; // practice order, 1 .. n each once
    int PracticeTurn = 0, PracticeTurnMax = 0;

    // Rounds and scores
    int Round = 1, RoundMax = 10, Score = 0, ScoreTop = 0, ScoreBot = 0;

    // Countdowns of the timed modes, in frames
    int GTimePar = 0, GTime = 0;
    int MutlipliesTimePar = 0, MutlipliesTime = 0;

    // Offer locks: 1 hides a wrong offer once picked (index 0 Hint_1, 1 Hint_2);
    // the duel keeps one pair per player and locks a player out after a wrong pick.
    std::array<int, 2> BattlelockSpec{};
    int BattlelockTop = 0, BattlelockBot = 0; // 1 while that duel player is locked out
    std::array<int, 2> BattlelockSpecTop{}, BattlelockSpecBot{};

    // Quiz records (an answer is a number, or the typed text)
    int QuizRound = 0;
    std::array<int, 10> QuizN1{}, QuizN2{}, QuizR{};
    std::array<rt::Value, 10> QuizYR{};

    // Connecting state (a paired entry becomes none)
    std::optional<int> Connecting1, Connect;
    std::array<int, 10> ConnectingN1{};
    std::array<std::optional<int>, 10> ConnectingN2{}, Connected{};

    // What the run's fact record watches: the question standing (or the
    // connecting puzzle's rows) since which frame, and its first answer.
    struct FactWatch {
        long serial = -1;
        int a = 0, b = 0;
        long since = 0;
        std::optional<FactOutcome> first;
        std::array<bool, 10> rows{}; // connecting: left rows answered once
    } Watch;
    TrickyRound Tricky; // the Tricky facts round's order

    // Other fields
    int PracticeSkip = 0;
    int TutorialMultiplier = 1;
    std::array<int, 21> TutorialN1{};
    std::string TXT_multiplier = " x ";
    int Cloud = 1;      // cloud switch
    int CloudAlarm = 0; // cloud interval in frames

    // Box sizes in layout units, filled from the table in box_sizes.cpp: RW… is
    // a kind's width, RH… its height; the letters name the kind of
    // sc_draw_rectangle_border_alpha_<kind>: W wide, B big, S small, T text,
    // L largest, D dial, CH choose, R result, E end, DL dial_large,
    // RL result_large, M multiplies, Q quiz, V victory, TU tutorial,
    // TS tutorial_smaller, TD tutorial_dial.
    double RWW = 0, RHW = 0, RWB = 0, RHB = 0, RWS = 0, RHS = 0, RWT = 0, RHT = 0;
    double RWL = 0, RHL = 0, RWD = 0, RHD = 0, RWCH = 0, RHCH = 0, RWR = 0, RHR = 0;
    double RWE = 0, RHE = 0, RWDL = 0, RHDL = 0, RWRL = 0, RHRL = 0, RWM = 0, RHM = 0;
    double RWQ = 0, RHQ = 0, RWV = 0, RHV = 0, RWTU = 0, RHTU = 0, RWTS = 0, RHTS = 0;
    double RWTD = 0, RHTD = 0;
};

// Initialisers: each sets exactly its group of fields.
void sc_round_score(game_main& gm);             // Round 1, RoundMax 10, scores 0
void sc_multiplies(game_main& gm);              // speed-run countdown, Multiplies 1
void sc_game_mode_init_time_run(game_main& gm); // time-run countdown
void sc_battlelock(game_main& gm);              // offer locks of the current question
void sc_game_mode_init_battle(game_main& gm);   // duel answers and locks
void sc_quiz_set(game_main& gm);                // quiz records
void sc_connect(game_main& gm);                 // connecting selection and columns
void sc_win(game_main& gm);                     // clears the result overlay
void sc_tutorial(game_main& gm);                // teaching multiplier and factors
void sc_localization(game_main& gm);            // the multiplication sign
void sc_box_sizes(game_main& gm);               // fills the box-size table

// Begins a game: resets per-game state and makes the first question.
void sc_start(game_main& gm);
// Leaves a game for the game menu with a new palette.
void sc_pause(game_main& gm);
// Ends a game with a result overlay: finished, lost, duel top, duel bottom, duel drawn.
void sc_win_yes(game_main& gm);
void sc_win_no(game_main& gm);
void sc_win_top(game_main& gm);
void sc_win_bot(game_main& gm);
void sc_win_noone(game_main& gm);

// Creates one drifting cloud of the game scene.
void sc_game_cloud_create(game_main& gm);
