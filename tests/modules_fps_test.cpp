// The frame-rate overlay: hidden and idle by default, flipped only by the
// developer key, sampling every 12 drawn frames with a cap, laid out by GS.
#include <gtest/gtest.h>

#include <string>

#include "assets/assets.h"
#include "harness/app.h"
#include "modules/module_fps.h"
#include "runtime/draw.h"
#include "shell/kestro.h"

namespace {

using harness::App;

Kestro_module_fps& overlay() { return *rt::runtime().instance_find<Kestro_module_fps>(); }

int overlay_texts(const App& app) {
    int n = 0;
    for (const auto& item : app.frame().items)
        if (const auto* t = std::get_if<rt::TextCmd>(&item.cmd); t && t->font == fo_fps) ++n;
    return n;
}

void toggle(App& app) {
    // The press is only queued here. The run that follows handles it and draws one frame, which
    // already counts towards the twelve when the overlay comes on.
    app.runtime().push_input({rt::InputEvent::Kind::DeveloperToggle, 0, 0});
    app.run();
}

TEST(FpsOverlay, OffByDefaultAndOnlyTheDeveloperKeyFlipsIt) {
    App app;
    app.run(200); // intro, lock page, taps of nothing
    EXPECT_EQ(global.GUI, 0);
    EXPECT_EQ(overlay_texts(app), 0);
    for (const auto& slot : overlay().FPS) EXPECT_FALSE(slot);

    toggle(app);
    EXPECT_EQ(global.GUI, 1);
    EXPECT_EQ(overlay_texts(app), 9); // four chart labels, five information lines
    toggle(app);
    EXPECT_EQ(global.GUI, 0);
    EXPECT_EQ(overlay_texts(app), 0);
}

TEST(FpsOverlay, SamplesEveryTwelveDrawnFramesCappedAt3000AndPausesWhileHidden) {
    App app;
    app.host().device().fps_real = 5000;
    toggle(app); // drawn frame 1
    // The toggle drew frame 1, so ten more reach frame 11 and the single run after the check draws
    // the 12th.
    app.run(10);
    EXPECT_FALSE(overlay().FPS[0]) << "no sample before the 12th drawn frame";
    app.run();
    // The first sample fills the first two slots together and leaves the third empty. The device's
    // 5000 is cut to 3000 before it is stored.
    ASSERT_TRUE(overlay().FPS[0] && overlay().FPS[1]);
    EXPECT_EQ(*overlay().FPS[0], 3000);
    EXPECT_EQ(*overlay().FPS[1], 3000);
    EXPECT_FALSE(overlay().FPS[2]);
    EXPECT_TRUE(app.find_text("FPS: 3000"));
    EXPECT_TRUE(app.find_text("3000 fps"));

    app.host().device().fps_real = 57.5;
    // Had hidden frames counted, these 100 would have brought several samples. Instead the toggle
    // that shows the overlay again draws frame 1 of a new dozen, and the sample falls on the 12th
    // as before.
    toggle(app); // hidden: 100 frames take no sample
    app.run(100);
    toggle(app);
    app.run(10);
    EXPECT_EQ(*overlay().FPS[0], 3000);
    app.run();
    EXPECT_EQ(*overlay().FPS[0], 57.5);
    EXPECT_EQ(*overlay().FPS[2], 3000) << "the old samples move up";
    EXPECT_EQ(overlay().FPS_max, 3000);
    // The slot keeps 57.5 as measured; the printed line rounds it up to 58.
    EXPECT_TRUE(app.find_text("FPS: 58"));
}

TEST(FpsOverlay, OnATabletThePanelIs1600By600UnderTheTopRightCorner) {
    App app(offscreen::tablet());
    toggle(app);
    ASSERT_DOUBLE_EQ(global.GS, 1);
    const rt::RectCmd* panel = nullptr;
    std::vector<const rt::RectCmd*> bands;
    for (const auto& item : app.frame().items) {
        const auto* r = std::get_if<rt::RectCmd>(&item.cmd);
        // The panel and its bands share this alpha. The first match is taken as the panel; a later
        // one is a band if it has the same left edge and starts at or below the panel's bottom.
        if (!r || r->alpha != 0.4) continue;
        if (!panel) panel = r;
        else if (r->x1 == panel->x1 && r->y1 >= panel->y2) bands.push_back(r);
    }
    ASSERT_TRUE(panel);
    EXPECT_DOUBLE_EQ(panel->x1, 2880 - 50 - 1600);
    EXPECT_DOUBLE_EQ(panel->y1, 50);
    EXPECT_DOUBLE_EQ(panel->x2, 2880 - 50);
    EXPECT_DOUBLE_EQ(panel->y2, 650);
    ASSERT_EQ(bands.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Bands start 75 apart and stop one short of the next: the first runs from 650 to 724, the
        // last from 950 to 1024.
        EXPECT_DOUBLE_EQ(bands[i]->y1, 650 + 75 * i);
        EXPECT_DOUBLE_EQ(bands[i]->y2, 650 + 75 * (i + 1) - 1);
    }
    for (const char* line : {"Developer resolution = 2880/3840", "GUI resolution = 2880/3840",
                             "Resolution = 1536/2048", "Network = 1", "120 fps", "60 fps", "0 fps"})
        EXPECT_TRUE(app.find_text(line)) << line;
}

TEST(FpsOverlay, NumbersPrintWholeOrWithTwoDecimals) {
    EXPECT_EQ(Kestro_fps_number(1728), "1728");
    // More decimals are rounded to two, and 0.5 below is padded to two.
    EXPECT_EQ(Kestro_fps_number(1066.6666), "1066.67");
    EXPECT_EQ(Kestro_fps_number(0.5), "0.50");
}

} // namespace
