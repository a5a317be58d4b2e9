// The time run and the speed runs: their countdowns and the exact frame of a
// lost course, the rules of the last round, and the result overlay.
#include <gtest/gtest.h>

#include <string>

#include "assets/assets.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "harness/game_play.h"
#include "menus/palette.h"
#include "shell/global.h"
#include "shell/kestro.h"

namespace {

using harness::plays_of;
using harness::press;

constexpr rt::Color green = rt::make_color_rgb(54, 204, 60);

// Frame 1 of a course is the frame whose release hits Start (the game menu's,
// or the multiplier choice's for the speed run): the mode's screen sits further
// down the dispatch, so it runs in that very frame with its first countdown
// step. From 1200 (3600) the count is -1 after frame 1201 (3601), still shown
// as 0 seconds; the next frame, 1202 (3602), loses the course.
struct Course {
    const char* mode;
    bool via_choice; // the speed run passes through the multiplier choice
    int lost_in;     // frame of the loss
};
const Course time_run{"Time run", false, 1202};
const Course hard_speed_run{"Hard speed run", false, 3602};
const Course speed_run{"Speed run", true, 3602};

class Timed : public ::testing::Test {
protected:
    // Leaves the last Start's release frame as the last frame run (the course's first).
    void start(const Course& c, const char* style) {
        ASSERT_TRUE(press(app, style));
        ASSERT_TRUE(press(app, c.mode));
        ASSERT_TRUE(press(app, "Small multiplier")); // ignored where the mode locks it
        if (c.via_choice) {
            ASSERT_TRUE(press(app, "Start"));
        }
        ASSERT_TRUE(app.tap_label("Start"));
        ASSERT_EQ(gm.Win, 0);
    }
    // Answers the current question right in the current style.
    void answer_right() {
        if (gm.Style == 1) harness::tap_offer(app, 2);
        else harness::type(app, std::string(gm.NumberResult == "?" ? 0 : gm.NumberResult.size(), '<') +
                                    std::to_string(gm.Number_1 * gm.Number_2) + ">");
        app.settle();
    }
    harness::App app{offscreen::phone(), 3};
    game_main& gm = harness::enter_game(app);
};

TEST_F(Timed, WithoutAnswersTheCourseIsLostInItsExactFrame) {
    for (const Course& c : {time_run, hard_speed_run, speed_run}) {
        SCOPED_TRACE(c.mode);
        start(c, "Write");
        app.run(c.lost_in - 2);
        EXPECT_EQ(gm.Win, 0);
        EXPECT_TRUE(app.find_text("0 Seconds"));
        const int lost = plays_of(app, snd_lost);
        app.run(1);
        EXPECT_EQ(gm.Win, 2);
        EXPECT_EQ(plays_of(app, snd_lost), lost + 1);
        EXPECT_TRUE(app.find_text("Time´s up"));
        EXPECT_FALSE(app.find_text("Number of points: 0"));
        EXPECT_FALSE(app.find_text(">")) << "the keypad is hidden";
        app.run(240);
        EXPECT_EQ(gm.GMenu, screen_game_menu);
        app.settle();
    }
}

TEST_F(Timed, OverlayStays240FramesIgnoresTapsThenTheMenuReturnsInANewPalette) {
    start(time_run, "Write");
    app.run(time_run.lost_in - 1); // the overlay's first frame
    ASSERT_EQ(gm.Win, 2);
    ASSERT_NE(global.ColorMain, green);
    kestro().ColorChosen = {0, 0, 0, 1, 0, 0};
    sc_color_choose();
    const rt::Color before = gm.Color1;

    harness::tap_end_button(app);
    harness::tap_key(app, '7');
    harness::tap_slot(app, 0);
    app.run(233); // 239 frames after the first one
    EXPECT_EQ(gm.GMenu, screen_time_run);
    EXPECT_EQ(gm.NumberResult, "?");
    EXPECT_TRUE(app.find_text("0 Seconds"));
    EXPECT_TRUE(app.find_text("Time´s up"));
    EXPECT_EQ(gm.Color1, before);
    app.run(1);
    EXPECT_EQ(gm.GMenu, screen_game_menu);
    EXPECT_EQ(gm.Win, 0);
    EXPECT_EQ(global.ColorMain, green);
    EXPECT_NE(gm.Color1, before);
    EXPECT_TRUE(app.find_text("Start"));
}

TEST_F(Timed, SecondsLineFollowsTheCountdown) {
    start(time_run, "Write");
    EXPECT_TRUE(app.find_text("20 Seconds"));
    app.run(600);
    EXPECT_TRUE(app.find_text("10 Seconds"));
    harness::type(app, "999>"); // wrong (no product has three nines): the clock runs on
    EXPECT_LT(gm.GTime, 600);
    answer_right();
    EXPECT_TRUE(app.find_text("20 Seconds"));
    EXPECT_EQ(gm.Round, 2);

    harness::tap_end_button(app);
    app.settle();
    start(hard_speed_run, "Choice");
    EXPECT_TRUE(app.find_text("60 Seconds"));
    app.run(600);
    answer_right();
    EXPECT_TRUE(app.find_text("50 Seconds")) << "a right answer leaves the course clock alone";
}

TEST_F(Timed, TheLastRoundGoesOnAfterAWrongAnswerAndEndsWithTheRightOne) {
    struct Case {
        Course course;
        const char* style;
    };
    for (const Case& c : {Case{time_run, "Write"}, Case{time_run, "Choice"}, Case{speed_run, "Write"},
                          Case{hard_speed_run, "Choice"}}) {
        SCOPED_TRACE(testing::Message() << c.course.mode << ", " << c.style);
        start(c.course, c.style);
        app.settle();
        for (int i = 0; i < 9; ++i) answer_right();
        ASSERT_EQ(gm.Round, 10);
        ASSERT_EQ(gm.Score, 9);
        app.run(1);
        EXPECT_TRUE(app.find_text("10/10"));

        if (gm.Style == 2) harness::type(app, ">");
        else harness::tap_offer(app, 0);
        app.settle();
        EXPECT_EQ(gm.Win, 0);
        EXPECT_EQ(gm.Score, 8);
        EXPECT_EQ(app.plays().back().sound, snd_wrong);

        answer_right();
        EXPECT_EQ(gm.Win, 1);
        EXPECT_EQ(gm.Score, 9);
        const auto& p = app.plays();
        ASSERT_GE(p.size(), 2u);
        EXPECT_EQ(p[p.size() - 2].sound, snd_correct);
        EXPECT_EQ(p[p.size() - 1].sound, snd_win);
        EXPECT_EQ(p[p.size() - 2].frame, p[p.size() - 1].frame);
        EXPECT_TRUE(app.find_text("Finished!"));
        EXPECT_TRUE(app.find_text("Number of points: 9"));
        EXPECT_TRUE(app.find_text("10/10"));
        app.run(240);
        ASSERT_EQ(gm.GMenu, screen_game_menu);
        app.settle();
    }
}

} // namespace
