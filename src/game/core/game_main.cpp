// The controller's events: creation, its three countdowns, the background
// and the screen dispatch.
#include "game/core/game_main.h"

#include "assets/assets.h"
#include "game/core/questions.h"
#include "game/core/screens.h"
#include "menus/palette.h"
#include "runtime/runtime.h"
#include "shell/global.h"
#include "shell/kestro.h"

game_main::~game_main() {
    // The view must not keep pointing at a controller that is gone. Only an
    // instance adopted by a runtime (id from 1) can have been its target.
    if (id == 0) return;
    rt::View& view = rt::runtime().view();
    if (view.follow == this) view.follow = nullptr;
}

void game_main::on_create() {
    alarm[alarm_camera] = 5;

    MenuType = "Game";
    S_Correct = snd_correct;
    S_Wrong = snd_wrong;
    S_Click = snd_click;
    S_Back = snd_back;
    S_Win = snd_win;
    S_Lost = snd_lost;
    Cloud = 1;
    CloudAlarm = time_in_seconds(0.6);
    alarm[alarm_cloud] = CloudAlarm;

    DifficultyRangeEasy = 100;
    DifficultyRangeHard = 400;
    DifficultyRange = 100;
    DifficultyHint = 50;
    DifficultyMultiplies = 0;
    NumberResult = "?";

    sc_battlelock(*this);
    sc_game_mode_init_battle(*this);
    sc_game_mode_init_time_run(*this);
    sc_multiplies(*this);
    PracticeSkip = 0;
    sc_quiz_set(*this);
    sc_connect(*this);
    sc_win(*this);
    sc_tutorial(*this);
    sc_round_score(*this);
    generate_numbers(*this); // a question exists before the first screen

    GMenu = screen_game_menu;
    Style = 1;
    StyleLock = 0;
    Difficulty = 1;
    DifficultyLock = 0;
    GameMode = 1;

    sc_color_new(*this);
    sc_localization(*this);

    const int languages = kestro_exists() ? kestro().LanguageID : static_cast<int>(global.TXT.size());
    TXX.assign(static_cast<std::size_t>(languages > 0 ? languages : 1), "");

    sc_box_sizes(*this);
}

void game_main::on_alarm(int index) {
    switch (index) {
    case alarm_camera: {
        rt::View& view = rt::runtime().view();
        view.follow = this;
        view.border_x = view.border_y = 0;
        view.speed_x = view.speed_y = 0;
        break;
    }
    case alarm_cloud:
        if (global.Menu == "Game" && Cloud == 1) sc_game_cloud_create(*this);
        alarm[alarm_cloud] = CloudAlarm;
        break;
    case alarm_overlay:
        // While the shell shows a page the overlay stays up until the next Start.
        if (global.Menu == "Game") {
            sc_win(*this);
            GMenu = 0;
            sc_color_new(*this);
        }
        break;
    default:
        break;
    }
}

void game_main::on_draw_begin() {
    if (!(global.Menu == "Game")) return;
    // MenuType is written by the screen routine later in the frame, so a
    // change of screen shows its background one frame late.
    set_background_color(MenuType == "Menu" ? ColorBG : Color6);
}

void game_main::on_draw() {
    if (!(global.Menu == "Game")) return;
    // Each entry compares GMenu anew, so a screen routine that switches to a
    // screen further down the table has that screen run in the same frame.
    for (const GameScreenEntry& screen : game_screens)
        if (GMenu == screen.GMenu) screen.routine(*this);
}
