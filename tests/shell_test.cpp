// The shell: start-up state, the input cool-down, clouds, countdowns and the
// pinch listener, driven through the whole application offscreen.
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "harness/app.h"
#include "runtime/draw.h"
#include "shell/cloud.h"
#include "shell/gesture.h"
#include "shell/kestro.h"

namespace {

using harness::App;

// The application with the intro already over and the start state (0) current,
// the state every framework page shares: white, clouds, version lines.
struct StartState : App {
    // Runs after the base has built the application, so the number 0 replaces whatever state
    // start-up had set.
    StartState() { global.Menu = 0; }
};

TEST(Shell, StartStateShowsWhiteBackgroundAndTheTwoVersionLines) {
    StartState app;
    app.run();
    ASSERT_TRUE(global.Menu.is_number());
    EXPECT_EQ(global.Version, "1.1.8 - Victory is near!");
    EXPECT_EQ(global.EVersion, "(Kestro - 1.5)");

    // The first command of the frame clears the scene white.
    const auto& first = std::get<rt::RectCmd>(app.frame().items.front().cmd);
    // Items are kept in drawing order, so the front one lies beneath everything else.
    EXPECT_EQ(first.color, rt::c_white);
    EXPECT_EQ(first.alpha, 1);

    const auto version = app.find_text(global.Version);
    const auto framework = app.find_text(global.EVersion);
    ASSERT_TRUE(version && framework);
    const double gw = rt::display_get_gui_width(), gh = rt::display_get_gui_height();
    for (const auto* t : {&version->cmd, &framework->cmd}) {
        EXPECT_EQ(t->font, fo_basic);
        EXPECT_EQ(t->color, rt::c_black);
        EXPECT_DOUBLE_EQ(t->alpha, 0.3);
        EXPECT_EQ(t->halign, rt::HAlign::Right);
        EXPECT_EQ(t->valign, rt::VAlign::Bottom);
        EXPECT_DOUBLE_EQ(t->x, gw - 50);
    }
    EXPECT_DOUBLE_EQ(version->cmd.y, gh);
    // The height is measured in the current font, so the font of the version lines has to be set
    // first. The framework line then stands exactly one text height above the version line.
    rt::draw_set_font(fo_basic);
    EXPECT_DOUBLE_EQ(framework->cmd.y, gh - rt::string_height(global.Version));
}

TEST(Shell, CoolDownCountsFromFiveToMinusOneAndRestsThere) {
    App app;
    std::vector<int> seen;
    // The count starts at 5 and the first frame already takes it to 4. Eight frames are enough to
    // reach -1 and see it stay there.
    for (int f = 0; f < 8; ++f) {
        app.run();
        seen.push_back(global.Menu_delay);
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 0, -1, -1, -1}));
    // An accepted press resets it at once; the sixth frame after accepts again.
    set_menu_delay();
    for (int f = 1; f <= 6; ++f) {
        app.run();
        EXPECT_EQ(global.Menu_delay == -1, f == 6) << "frame " << f;
    }
}

TEST(Shell, CloudsSpawnEveryHalfSecondOnlyWhileTheStateIsANumber) {
    StartState app;
    // Half a second is 30 frames, so 29 must give no cloud and one more the first.
    app.run(29);
    EXPECT_EQ(rt::instance_number<cloud>(), 0);
    app.run(1);
    ASSERT_EQ(rt::instance_number<cloud>(), 1);
    const cloud& c = *app.runtime().instance_find<cloud>();
    EXPECT_EQ(c.layer, -5);
    EXPECT_EQ(c.image_blend, kestro().ColorBG);
    // Sizes and speeds are layout lengths divided by SCME. With an SCME of 2.6667, for example,
    // the speed range of 4 to 10 becomes 1.5 to 3.75 pixels a frame.
    EXPECT_DOUBLE_EQ(c.image_xscale, 1 / global.SCME);
    EXPECT_GE(c.hspeed, 4 / global.SCME);
    EXPECT_LE(c.hspeed, 10 / global.SCME);
    EXPECT_GE(c.image_alpha, 0.6);
    EXPECT_LE(c.image_alpha, 0.8);

    for (const rt::Value& state : {rt::Value("Intro"), rt::Value("Parent"), rt::Value("Game")}) {
        global.Menu = state;
        const int before = rt::instance_number<cloud>();
        app.run(90);
        // Ninety frames would have brought three new clouds. The count may still fall, as clouds
        // already there can leave the scene meanwhile, so it is only required not to grow.
        EXPECT_LE(rt::instance_number<cloud>(), before) << state.text();
    }
}

TEST(Shell, CloudsCrossTheSceneAndThenEndThemselves) {
    StartState app;
    app.run(30);
    cloud* c = app.runtime().instance_find<cloud>();
    ASSERT_NE(c, nullptr);
    // The pointer is no use once the cloud has ended, so the id is copied while it is alive.
    // Counting clouds would not do either, because new ones keep coming.
    const uint64_t id = c->id;
    bool gone = false;
    // The limit lets the test fail instead of looping forever if the cloud never leaves.
    for (int f = 0; f < 2000 && !gone; ++f) {
        app.run();
        gone = true;
        rt::with_all<cloud>([&](cloud& k) { if (k.id == id) gone = false; });
    }
    EXPECT_TRUE(gone);
}

TEST(Shell, ThePaletteIsDerivedAgainOnceTwoSecondsAfterStart) {
    harness::App app;
    // Black serves as a marker: it must last through frame 119 and be replaced on frame 120.
    kestro().Color1 = rt::c_black; // a derivation writes it anew
    app.run(119);
    EXPECT_EQ(kestro().Color1, rt::c_black);
    app.run(1);
    EXPECT_NE(kestro().Color1, rt::c_black);
}

TEST(Shell, ViewRefreshReappliesTheViewFiveFramesLaterAndCentresTheWindow) {
    App app(offscreen::desktop());
    app.run(2);
    const int centred = app.host().window().centred;
    EXPECT_EQ(centred, 1);
    // Sets the alarm by hand. The view is checked after five frames, and the window is centred
    // again one frame after that.
    kestro().alarm[1] = 5;
    app.run(5);
    EXPECT_EQ(app.host().window().width, 1080);
    EXPECT_EQ(app.host().window().height, 1920);
    app.run(1);
    EXPECT_EQ(app.host().window().centred, centred + 1);
}

TEST(Shell, APinchChangesNeitherTheViewNorAnySetting) {
    App app;
    app.run(10);
    const double gw = rt::display_get_gui_width();
    const rt::View before = app.runtime().view();
    using K = rt::InputEvent::Kind;
    // All three events arrive within the same frame, and the start must still be noticed among
    // them.
    for (K k : {K::PinchStart, K::PinchOut, K::PinchIn}) app.runtime().push_input({k, 0, 0});
    app.run();
    auto* g = app.runtime().instance_find<KestroGesture>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->PinchStart, 1);
    app.runtime().push_input({K::PinchEnd, 0, 0});
    app.run();
    // The end of the pinch clears all four marks, its own included, within the frame that receives
    // it.
    EXPECT_EQ(g->PinchStart + g->PinchIn + g->PinchOut + g->PinchEnd, 0);
    EXPECT_EQ(rt::display_get_gui_width(), gw);
    EXPECT_EQ(app.runtime().view().w, before.w);
    EXPECT_EQ(app.runtime().view().h, before.h);
    // There may be no settings file here, so its text is looked at only when it exists.
    EXPECT_FALSE(app.settings().has_value() && app.settings()->find("Zoom") != std::string::npos);
}

} // namespace
