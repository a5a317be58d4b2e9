// Display set-up: the scale values, GUI size and view for phones, tablets and desktops.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/app.h"
#include "shell/global.h"
#include "shell/kestro.h"

namespace {

// Expected results for one display, W by H pixels. The other columns follow from those two: SCME
// is 2880 / W, SCMR is 3840 / H, gui_w is 3840 * W / H and GS is gui_w / 2880. For the phone, 1080
// by 2400, that gives 2.6667, 1.6, 1728 and 0.6.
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
        // No frame is run before the checks, so the display set-up must be complete once the
        // constructor returns.
        harness::App app(c.device);
        EXPECT_EQ(kestro().Native_width, c.W);
        EXPECT_EQ(kestro().Native_height, c.H);
        // The table rounds 2880 / 1080 to 2.6667, hence the looser tolerance here; the divisions
        // further down pin both scales to 1e-9.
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

TEST(Scaling, ADesktopWindowIsPortraitOnEveryScreen) {
    // A desktop screen is landscape or turned on its side; the window stands
    // upright on both, its shorter side across.
    struct Screen {
        int w, h;
    };
    // Covers landscape, upright and square screens; on the square one both sides are equal, so the
    // GUI is 3840 wide as well as high.
    for (const Screen s : {Screen{2400, 1080}, Screen{1080, 1920}, Screen{1920, 1080}, Screen{2160, 3840},
                           Screen{1200, 1200}}) {
        SCOPED_TRACE(testing::Message() << "screen " << s.w << "x" << s.h);
        offscreen::DeviceSpec d = offscreen::desktop();
        d.display_width = s.w;
        d.display_height = s.h;
        harness::App app(d);
        // Swapping is expected only when the width is larger: 2400x1080 gives 1080 across and 2400
        // along, while 1080x1920 stays as it is.
        const int across = std::min(s.w, s.h), along = std::max(s.w, s.h);
        EXPECT_EQ(kestro().Native_width, across);
        EXPECT_EQ(kestro().Native_height, along);
        EXPECT_EQ(app.runtime().canvas_width(), across);
        EXPECT_EQ(app.runtime().canvas_height(), along);
        EXPECT_EQ(app.host().window().width, across);
        EXPECT_EQ(app.host().window().height, along);
        EXPECT_NEAR(rt::display_get_gui_width(), 3840.0 * across / along, 1e-9);
    }
}

} // namespace
