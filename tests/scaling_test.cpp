// Display set-up: the scale values, GUI size and view for phones, tablets and desktops.
#include <gtest/gtest.h>

#include "harness/app.h"
#include "shell/global.h"
#include "shell/kestro.h"

namespace {

struct Case {
    const char* name;
    offscreen::DeviceSpec device;
    double W, H, SCME, SCMR, gui_w, GS;
};

TEST(Scaling, WorkedValuesForPhoneTabletAndDesktop) {
    const Case cases[] = {
        {"phone", offscreen::phone(), 1080, 2400, 2.6667, 1.6, 1728, 0.6},
        {"tablet", offscreen::tablet(), 1536, 2048, 1.875, 1.875, 2880, 1},
        {"desktop", offscreen::desktop(), 1080, 1920, 2.6667, 2, 2160, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::App app(c.device);
        EXPECT_EQ(kestro().Native_width, c.W);
        EXPECT_EQ(kestro().Native_height, c.H);
        EXPECT_NEAR(global.SCME, c.SCME, 1e-4);
        EXPECT_NEAR(global.SCMR, c.SCMR, 1e-4);
        EXPECT_NEAR(rt::display_get_gui_width(), c.gui_w, 1e-9);
        EXPECT_EQ(rt::display_get_gui_height(), 3840);
        EXPECT_NEAR(global.GS, c.GS, 1e-9);
        EXPECT_EQ(global.Developer_width, 2880);
        EXPECT_EQ(global.Developer_height, 3840);
        // The scene view is the display in pixels; layout lengths span it.
        EXPECT_NEAR(global.Camera_w, c.W, 1e-9);
        EXPECT_NEAR(global.Camera_h, c.H, 1e-9);
        EXPECT_NEAR(2880 / global.SCME, c.W, 1e-9);
        EXPECT_NEAR(3840 / global.SCMR, c.H, 1e-9);
        EXPECT_EQ(app.runtime().canvas_width(), c.W);
        EXPECT_EQ(app.runtime().canvas_height(), c.H);
        EXPECT_EQ(app.host().window().width, c.W);
        EXPECT_EQ(app.host().window().height, c.H);
        EXPECT_FALSE(app.host().window().fullscreen);
    }
}

TEST(Scaling, ALandscapeDesktopScreenGivesAPortraitWindow) {
    // A desktop reports its screen in landscape; the swap makes the window portrait.
    offscreen::DeviceSpec landscape = offscreen::phone();
    std::swap(landscape.display_width, landscape.display_height);
    landscape.android = false;
    harness::App app(landscape);
    EXPECT_EQ(kestro().Native_width, 1080);
    EXPECT_EQ(kestro().Native_height, 2400);
}

} // namespace
