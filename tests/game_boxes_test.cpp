// The game boxes in the running game: a release on a box's very edge taps it,
// one just outside does not; the end kind alone waits for the overlay to go,
// and no kind reacts during the cool-down; the bottom band keeps its height in
// scene units on every display while the box itself scales.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/assets.h"
#include "game/core/game_boxes.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "harness/game_play.h"
#include "runtime/draw.h"
#include "shell/global.h"

namespace {

// The end button of the single-player bar: its bottom-right corner, in scene units.
struct Corner {
    double x, y;
};
Corner end_button_corner() {
    const double bar_y = 100 / global.SCMR + rt::sprite_get_height(spr_round) / global.SCME / 2;
    return {global.Camera_w / 2 + 1350 / global.SCME, bar_y + 250 / global.SCMR / 2};
}

TEST(GameBoxes, AReleaseOnTheEdgeTapsAndOneJustOutsideDoesNot) {
    harness::App app{offscreen::phone(), 11};
    game_main& gm = harness::enter_game(app);
    ASSERT_TRUE(harness::press(app, "Start"));
    ASSERT_EQ(gm.GMenu, screen_endless);
    const Corner c = end_button_corner();
    app.tap_scene(c.x + 0.25, c.y);
    app.settle();
    EXPECT_EQ(gm.GMenu, screen_endless);
    app.tap_scene(c.x, c.y + 0.25);
    app.settle();
    EXPECT_EQ(gm.GMenu, screen_endless);
    app.tap_scene(c.x, c.y);
    EXPECT_EQ(gm.GMenu, screen_game_menu);
}

TEST(GameBoxes, OnlyTheEndKindIgnoresAReleaseUnderTheOverlayAndNoneDuringTheCoolDown) {
    harness::App app{offscreen::phone(), 13};
    game_main& gm = harness::enter_game(app);
    // A release on the gap between the two rows of mode boxes: nothing takes it,
    // and it stays this frame's release while the boxes are asked directly.
    harness::tap_layout(app, 0, 1975);
    ASSERT_EQ(global.Menu_delay, -1);
    const double x = global.Camera_w / 2, y = 1975 / global.SCMR;
    using Box = bool (*)(game_main&, double, double, rt::Color, double, double);
    struct Case {
        Box box;
        int win, delay;
        bool taps;
    };
    for (const Case c : {Case{sc_draw_rectangle_border_alpha_end, 0, -1, true},
                         Case{sc_draw_rectangle_border_alpha_end, 1, -1, false},
                         Case{sc_draw_rectangle_border_alpha_end, 5, -1, false},
                         Case{sc_draw_rectangle_border_alpha_choose, 1, -1, true},
                         Case{sc_draw_rectangle_border_alpha_victory, 2, -1, true},
                         Case{sc_draw_rectangle_border_alpha_choose, 0, 0, false},
                         Case{sc_draw_rectangle_border_alpha_end, 0, 5, false}}) {
        gm.Win = c.win;
        global.Menu_delay = c.delay;
        EXPECT_EQ(c.box(gm, x, y, gm.ColorW, gm.BorderMain, 1), c.taps) << "Win " << c.win << " delay " << c.delay;
    }
    gm.Win = 0;
}

TEST(GameBoxes, TheBandIsTenSceneUnitsHighOnEveryDisplay) {
    for (const offscreen::DeviceSpec& device : {offscreen::phone(), offscreen::tablet(), offscreen::desktop()}) {
        harness::App app{device, 12};
        game_main& gm = harness::enter_game(app);
        app.run(1);
        int bands = 0;
        const rt::RectCmd* previous = nullptr;
        for (const rt::DrawItem& item : app.frame().items) {
            const auto* r = std::get_if<rt::RectCmd>(&item.cmd);
            if (item.pass != rt::Pass::Scene || !r) continue;
            // A band follows its box: the same width, flush with the box's bottom.
            if (r->color == rt::c_black && std::abs(r->alpha - gm.AlphaBorder) < 1e-9 && previous) {
                ++bands;
                EXPECT_DOUBLE_EQ(r->y2 - r->y1, 10);
                EXPECT_DOUBLE_EQ(r->y2, previous->y2);
                EXPECT_DOUBLE_EQ(r->x1, previous->x1);
                EXPECT_DOUBLE_EQ(r->x2, previous->x2);
            }
            previous = r;
        }
        EXPECT_GE(bands, 20); // every box of the game menu has one
    }
}

} // namespace
