// The intro: its exact timeline, the final picture, and that taps and clouds
// stay out of it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/assets.h"
#include "harness/app.h"
#include "localization/language.h"
#include "runtime/draw.h"
#include "shell/cloud.h"
#include "shell/kestro.h"

namespace {

using harness::App;

// Keeps the order of drawing, which the shadow test relies on when it pairs entries by index.
std::vector<rt::SpriteCmd> sprites(const App& app, rt::SpriteId id) {
    std::vector<rt::SpriteCmd> out;
    for (const auto& item : app.frame().items)
        if (const auto* s = std::get_if<rt::SpriteCmd>(&item.cmd); s && s->sprite == id) out.push_back(*s);
    return out;
}

// The unshadowed piece `frame` (pieces come after their shadows).
rt::SpriteCmd piece(const App& app, int frame) {
    // Shadows are black, so the white tint picks out the piece itself. If nothing matches, the
    // caller gets this empty command, not a failure.
    rt::SpriteCmd found{};
    for (const auto& s : sprites(app, spr_kestro_intro_logo))
        if (s.frame == frame && s.tint == rt::c_white) found = s;
    return found;
}

TEST(Intro, SplashThenAnimationForExactly171FramesThenTheLockPage) {
    for (const auto& device : {offscreen::phone(), offscreen::tablet()}) {
        App app(device);
        const double cx = rt::display_get_gui_width() / 2, cy = rt::display_get_gui_height() / 2;
        // Frames count from 1 and each turn runs exactly one, so `frame` is the number just drawn:
        // 1 to 90 splash, 91 to 171 animation, 172 the lock page.
        for (int frame = 1; frame <= 172; ++frame) {
            app.run();
            const bool splash = frame <= 90, animation = frame > 90 && frame <= 171;
            ASSERT_EQ(global.Menu == "Intro", frame <= 171) << frame;
            const auto logo = sprites(app, spr_Kestro_logo);
            ASSERT_EQ(logo.size(), splash ? 1u : 0u) << frame;
            if (splash) {
                EXPECT_EQ(logo[0].frame, 3);
                EXPECT_DOUBLE_EQ(logo[0].xscale, 2 * global.GS);
                EXPECT_DOUBLE_EQ(logo[0].x, cx);
                EXPECT_DOUBLE_EQ(logo[0].y, cy);
            }
            // Four pieces, each drawn once as a shadow and once as itself, make eight.
            ASSERT_EQ(sprites(app, spr_kestro_intro_logo).size(), animation ? 8u : 0u) << frame;
            if (!animation) continue;
            // The caption is drawn from the first animation frame, even while its alpha is 0;
            // at(0) throws if it is absent.
            const double caption = sprites(app, spr_kestro_intro_text).at(0).alpha;
            // The 81 animation frames split into a wait (91 to 105), a slide (106 to 141) and a
            // hold (142 to 171). Frame 141 gets no position check, since the slide ends while it
            // is being drawn.
            if (frame <= 105) { // wait: together, caption invisible
                EXPECT_DOUBLE_EQ(piece(app, 0).y, cy) << frame;
                EXPECT_DOUBLE_EQ(caption, 0) << frame;
            } else if (frame >= 142) { // hold: the final picture
                EXPECT_DOUBLE_EQ(caption, 1) << frame;
                EXPECT_DOUBLE_EQ(piece(app, 0).y, cy - 360);
                EXPECT_NEAR(piece(app, 1).y, cy + 46, 1);
                EXPECT_DOUBLE_EQ(piece(app, 2).x, cx - 30);
                EXPECT_DOUBLE_EQ(piece(app, 3).x, cx + 30);
            } else if (frame < 141) { // slide (it arrives in the draw of frame 141)
                EXPECT_GT(caption, 0) << frame;
                EXPECT_LT(caption, 1) << frame;
                EXPECT_GT(piece(app, 0).y, cy - 360) << frame;
                EXPECT_LT(piece(app, 0).y, cy) << frame;
            }
        }
        EXPECT_EQ(global.Menu, "Parent");
        EXPECT_TRUE(app.find_text(rt::string_upper(ltext(101)))) << "the lock page is drawn in frame 172";
    }
}

TEST(Intro, ShadowsSitDownRightInTranslucentBlack) {
    App app;
    // Frame 150 lies in the hold, so the pieces have stopped and the offsets below are those of
    // the final picture.
    app.run(150);
    const auto all = sprites(app, spr_kestro_intro_logo);
    ASSERT_EQ(all.size(), 8u);
    // A distance of 20 at 45 degrees gives about 14.14 both to the right and down.
    const double d = 20 * std::cos(M_PI / 4);
    for (int i = 0; i < 4; ++i) {
        const rt::SpriteCmd& shadow = all[i];
        // All four shadows are drawn before the first piece, in the same order, so entry i and
        // entry 4 + i belong together.
        const rt::SpriteCmd& body = all[4 + i];
        EXPECT_EQ(shadow.frame, body.frame);
        EXPECT_EQ(shadow.tint, rt::c_black);
        EXPECT_DOUBLE_EQ(shadow.alpha, 0.3);
        // The shadow of frame 1 sits one further left and one lower than the others, about 13.14
        // right and 15.14 down.
        const double extra = body.frame == 1 ? 1 : 0;
        EXPECT_NEAR(shadow.x - body.x, d - extra, 1e-9);
        EXPECT_NEAR(shadow.y - body.y, d + extra, 1e-9);
    }
}

TEST(Intro, TapsNeitherSkipItNorReachAPageAndNoCloudsDrift) {
    App app;
    // Taps at the centre and where the lock page's "No" will be, all through the intro.
    const double gw = rt::display_get_gui_width(), gh = rt::display_get_gui_height();
    for (int i = 0; i < 40; ++i) {
        app.tap_gui(i % 2 ? gw / 2 : gw / 2 + 500, i % 2 ? gh / 2 : gh / 2 + 300);
        app.run(2);
    }
    // Forty rounds making 160 frames means a tap takes two frames itself, besides the two run
    // after it. Eleven more then reach 171, the last intro frame.
    ASSERT_EQ(app.runtime().frame_count(), 160);
    app.run(11);
    EXPECT_EQ(global.Menu, "Intro");
    EXPECT_EQ(rt::instance_number<cloud>(), 0);
    app.run();
    EXPECT_EQ(global.Menu, "Parent");
    // Still 0 means that no tap was kept back and given to the lock page, where "No" would have
    // set 2.
    EXPECT_EQ(global.ParentAproval, 0);
}

} // namespace
