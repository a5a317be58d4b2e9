// The sound page's effects slider: level areas found from the drawn marks,
// held (not released) pointer, gains applied at once, level stored and reloaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "harness/pages.h"
#include "localization/language.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "shell/kestro.h"

namespace {

using harness::App;

struct Marks {
    std::vector<double> x; // centres of the ten marks, left to right (GUI units)
    double y = 0;
    int filled = 0;        // marks showing their fill layer
};

Marks drawn_marks(const App& app) {
    Marks m;
    for (const auto& item : app.frame().items) {
        const auto* s = std::get_if<rt::SpriteCmd>(&item.cmd);
        if (!s || s->sprite != spr_slider_mark) continue;
        if (s->frame == 0) m.x.push_back(s->x), m.y = s->y;
        if (s->frame == 1) ++m.filled;
    }
    std::sort(m.x.begin(), m.x.end());
    return m;
}

// Holds the pointer at a GUI point for one frame, then lets go and settles.
void hold_at(App& app, double gx, double gy) {
    app.down(app.gui_to_px(gx), app.gui_to_px(gy));
    app.run();
}

void let_go(App& app) {
    app.up(0, 0);
    app.run();
    app.settle();
}

TEST(MenuSound, HoldingAMarkFillsItAndSetsItsLevelHeardInEvenDecibelSteps) {
    App app;
    harness::open_page(app, 4);
    Marks m = drawn_marks(app);
    ASSERT_EQ(m.x.size(), 10u);
    EXPECT_EQ(m.filled, 10); // a fresh installation is at full volume
    const double pitch = m.x[1] - m.x[0];
    const double music = rt::audio_group_get_gain(1);

    // Holding mark k sets level k + 1 and fills marks 0..k, the tapped one
    // included; one pitch left of the first mark mutes. The gain heard is
    // evenly spaced in dB: -30 dB at level 1, 10/3 dB a step, 0 dB at 10.
    const struct {
        int mark; // -1: the mute area
        int level;
        double db;
    } cases[] = {{3, 4, -20}, {0, 1, -30}, {9, 10, 0}, {6, 7, -10}, {1, 2, -26.667}, {-1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        hold_at(app, c.mark < 0 ? m.x[0] - pitch : m.x[static_cast<std::size_t>(c.mark)], m.y);
        EXPECT_DOUBLE_EQ(global.Effect_volume, c.level / 10.0);
        app.run(); // still held: the whole row is drawn at the new level
        EXPECT_EQ(drawn_marks(app).filled, c.level);
        if (c.level == 0) EXPECT_EQ(rt::audio_group_get_gain(2), 0);
        else EXPECT_NEAR(20 * std::log10(rt::audio_group_get_gain(2)), c.db, 0.001);
        EXPECT_DOUBLE_EQ(rt::audio_group_get_gain(1), music);
        let_go(app);
    }

    // The right end cap, the gap between two areas and a pointer resting
    // without being held change nothing.
    global.Effect_volume = 0.5;
    for (double x : {m.x[9] + pitch, (m.x[4] + m.x[5]) / 2}) {
        hold_at(app, x, m.y);
        EXPECT_DOUBLE_EQ(global.Effect_volume, 0.5) << x;
        let_go(app);
    }
    app.move(app.gui_to_px(m.x[2]), app.gui_to_px(m.y));
    app.run(3);
    EXPECT_DOUBLE_EQ(global.Effect_volume, 0.5);
}

TEST(MenuSound, CapsBarAndMarksLineUpCentredUnderTheLabel) {
    App app;
    harness::open_page(app, 4);
    std::vector<rt::SpriteCmd> caps, bars;
    for (const auto& item : app.frame().items)
        if (const auto* s = std::get_if<rt::SpriteCmd>(&item.cmd); s && s->frame == 2) {
            if (s->sprite == spr_slider_cap) caps.push_back(*s);
            if (s->sprite == spr_slider_bar) bars.push_back(*s);
        }
    ASSERT_EQ(caps.size(), 2u);
    ASSERT_EQ(bars.size(), 1u);
    const double cap_w = rt::sprite_get_width(spr_slider_cap) * 1.5;
    const double left = bars[0].x, right = left + bars[0].xscale * rt::sprite_get_width(spr_slider_bar);
    const double cx = rt::display_get_gui_width() / 2;
    EXPECT_DOUBLE_EQ(caps[0].x + cap_w / 2, left); // the left cap ends where the bar starts
    EXPECT_DOUBLE_EQ(caps[1].x - cap_w / 2, right);
    EXPECT_DOUBLE_EQ(caps[1].xscale, -1.5); // mirrored
    EXPECT_DOUBLE_EQ((left + right) / 2, cx);
    const Marks m = drawn_marks(app);
    EXPECT_DOUBLE_EQ((m.x.front() + m.x.back()) / 2, cx);
    EXPECT_DOUBLE_EQ(m.y, 1100 + rt::sprite_get_height(spr_slider_bar) * 1.5 / 2 - 10);
    EXPECT_DOUBLE_EQ(bars[0].y, m.y);
    EXPECT_LT(caps[0].x - cap_w / 2, m.x.front() - (m.x[1] - m.x[0])); // the mute area lies on the left cap

    // Each part is drawn whole before the next: left cap, bar, right cap, each
    // as shadow (black 0.84), highlight (white 0.69), menu colour (1).
    std::vector<std::pair<rt::SpriteId, int>> order;
    for (const auto& item : app.frame().items)
        if (const auto* s = std::get_if<rt::SpriteCmd>(&item.cmd);
            s && (s->sprite == spr_slider_cap || s->sprite == spr_slider_bar)) {
            order.emplace_back(s->sprite, s->frame);
            const auto [tint, alpha] = s->frame == 0   ? std::pair{rt::c_black, 0.84}
                                       : s->frame == 1 ? std::pair{rt::c_white, 0.69}
                                                       : std::pair{kestro().ColorMenu, 1.0};
            EXPECT_EQ(s->tint, tint) << s->frame;
            EXPECT_DOUBLE_EQ(s->alpha, alpha) << s->frame;
        }
    const std::vector<std::pair<rt::SpriteId, int>> parts = {
        {spr_slider_cap, 0}, {spr_slider_cap, 1}, {spr_slider_cap, 2}, {spr_slider_bar, 0}, {spr_slider_bar, 1},
        {spr_slider_bar, 2}, {spr_slider_cap, 0}, {spr_slider_cap, 1}, {spr_slider_cap, 2}};
    EXPECT_EQ(order, parts);
}

TEST(MenuSound, DraggingChangesTheLevelContinuouslyEvenDuringTheCoolDown) {
    App app;
    harness::open_page(app, 4);
    const Marks m = drawn_marks(app);
    set_menu_delay(); // the slider does not wait for it
    const std::size_t plays = app.plays().size();
    app.down(app.gui_to_px(m.x[8]), app.gui_to_px(m.y));
    app.run();
    EXPECT_DOUBLE_EQ(global.Effect_volume, 0.9);
    for (int k = 7; k >= 2; --k) {
        app.move(app.gui_to_px(m.x[k]), app.gui_to_px(m.y));
        app.run();
        EXPECT_DOUBLE_EQ(global.Effect_volume, (k + 1) / 10.0);
    }
    EXPECT_EQ(app.plays().size(), plays); // no click from the slider
}

TEST(MenuSound, LevelThreeIsStoredKeptAfterRestartAndTheClickPlaysAtItsGain) {
    const std::string dir = harness::temp_dir();
    {
        App app(offscreen::phone(), 1, dir);
        harness::open_page(app, 4);
        const Marks m = drawn_marks(app);
        hold_at(app, m.x[2], m.y);
        let_go(app);
        app.let_save();
        ASSERT_TRUE(app.settings());
        EXPECT_NE(app.settings()->find("Effect_volume=0.3"), std::string::npos) << *app.settings();
    }
    App app(offscreen::phone(), 1, dir);
    EXPECT_DOUBLE_EQ(global.Effect_volume, 0.3);
    harness::open_page(app, 4);
    EXPECT_EQ(drawn_marks(app).filled, 3);
    ASSERT_TRUE(app.tap_label(ltext(0)));
    ASSERT_FALSE(app.plays().empty());
    EXPECT_EQ(app.plays().back().sound, snd_click);
    EXPECT_NEAR(20 * std::log10(app.plays().back().gain), -23.333, 0.001);

    // Muted from the slider, the click follows: gain 0, nothing is heard.
    global.Menu = 4;
    app.run();
    app.settle();
    const Marks m = drawn_marks(app);
    hold_at(app, m.x[0] - (m.x[1] - m.x[0]), m.y);
    let_go(app);
    app.tap_label(ltext(0));
    EXPECT_DOUBLE_EQ(app.plays().back().gain, 0);
}

// Muted on the slider, the game comes back muted after a restart: the file
// says 0, no mark is filled and the click is silent (not full volume, the
// default a missing or broken value falls back to).
TEST(MenuSound, MutedIsStoredAndComesBackMutedAfterRestart) {
    const std::string dir = harness::temp_dir();
    {
        App app(offscreen::phone(), 1, dir);
        harness::open_page(app, 4);
        const Marks m = drawn_marks(app);
        hold_at(app, m.x[0] - (m.x[1] - m.x[0]), m.y);
        let_go(app);
        app.let_save();
        ASSERT_TRUE(app.settings());
        EXPECT_NE(app.settings()->find("Effect_volume=0\n"), std::string::npos) << *app.settings();
    }
    App app(offscreen::phone(), 1, dir);
    EXPECT_EQ(global.Effect_volume, 0);
    harness::open_page(app, 4);
    EXPECT_EQ(drawn_marks(app).filled, 0);
    ASSERT_TRUE(app.tap_label(ltext(0)));
    ASSERT_FALSE(app.plays().empty());
    EXPECT_EQ(app.plays().back().sound, snd_click);
    EXPECT_EQ(app.plays().back().gain, 0);
}

} // namespace
