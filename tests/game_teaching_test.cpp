// The teaching screen reached from the main menu: the table of the current
// multiplier in its ten- or twenty-line form, the picker and the back box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/assets.h"
#include "game/core/game_main.h"
#include "game/core/screens.h"
#include "harness/app.h"
#include "harness/game_play.h"
#include "harness/teaching.h"
#include "localization/language.h"
#include "runtime/draw.h"
#include "shell/global.h"
#include "shell/kestro.h"
#include "shell/scenes.h"

namespace {

using harness::App;

std::string line(int m, int k) { return std::to_string(m) + " x " + std::to_string(k) + " = " + std::to_string(m * k); }

// The table lines of the last frame, in drawing order.
std::vector<rt::TextCmd> table_lines(const App& app) {
    std::vector<rt::TextCmd> out;
    for (const auto& item : app.frame().items)
        if (const auto* t = std::get_if<rt::TextCmd>(&item.cmd); t && t->text.find(" = ") != std::string::npos)
            out.push_back(*t);
    return out;
}

// Checks the whole table of m: every line once, in its column and row, and nothing else.
void expect_table(const App& app, int m) {
    const bool large = m <= 10;
    const int lines = large ? 10 : 20, per_column = lines / 2;
    const double first = large ? 240 : 165, pitch = large ? 340 : 190;
    const auto shown = table_lines(app);
    ASSERT_EQ(static_cast<int>(shown.size()), lines) << "multiplier " << m;
    for (int k = 1; k <= lines; ++k) {
        const rt::TextCmd& t = shown[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(t.text, line(m, k));
        const double column = k <= per_column ? -700 : 700;
        EXPECT_NEAR(t.x, global.Camera_w / 2 + column / global.SCME, 0.01) << t.text;
        EXPECT_NEAR(t.y, (first + (k - 1) % per_column * pitch) / global.SCMR, 0.01) << t.text;
        EXPECT_EQ(t.font, fo_biggest);
        EXPECT_DOUBLE_EQ(t.xscale, shown.front().xscale) << "one size for the whole table";
    }
}

// Picker box n's centre in layout units from the centre and the top.
double picker_x(int n) { return -1100 + (n - 1) % 5 * 550.0; }
double picker_y(int n) { return 2280 + (n - 1) / 5 * 340.0; }

TEST(Teaching, EntryShowsTheTableOfOneWithBoxOneCurrent) {
    App app;
    game_main& gm = harness::enter_teaching(app);
    EXPECT_EQ(gm.GMenu, screen_teaching);
    EXPECT_TRUE(gm.MenuType == "Menu");
    EXPECT_EQ(gm.TutorialMultiplier, 1);
    expect_table(app, 1);
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(harness::fill_at(app, picker_x(n), picker_y(n)), n == 1 ? gm.Color2 : gm.Color2S) << n;
        EXPECT_TRUE(app.find_text(std::to_string(n))) << n;
    }
    EXPECT_EQ(harness::fill_at(app, -700, 240), gm.Color2S);
    EXPECT_EQ(harness::fill_at(app, 0, 3640), gm.Color4);
    EXPECT_FALSE(app.find_text(line(1, 0)));
}

// Each pick from the previous one: the form switches across 10 and 11 both ways.
TEST(Teaching, PickingSwitchesTheTableFromTheNextFrame) {
    App app;
    game_main& gm = harness::enter_teaching(app);
    int current = 1;
    for (const int n : {10, 11, 20, 9, 12, 1}) {
        const int clicks = harness::plays_of(app, snd_click);
        app.settle();
        harness::tap_layout(app, picker_x(n), picker_y(n));
        EXPECT_EQ(gm.TutorialMultiplier, n);
        EXPECT_EQ(harness::plays_of(app, snd_click), clicks + 1) << n;
        expect_table(app, current); // the frame of the tap still shows the old table
        app.run(1);
        expect_table(app, n);
        EXPECT_EQ(harness::fill_at(app, picker_x(n), picker_y(n)), gm.Color2);
        EXPECT_EQ(harness::fill_at(app, picker_x(current), picker_y(current)), gm.Color2S);
        current = n;
    }
}

TEST(Teaching, TheCurrentBoxAndTheTableDoNotReact) {
    App app;
    game_main& gm = harness::enter_teaching(app);
    harness::tap_picker(app, 14);
    const std::size_t plays = app.plays().size();
    harness::tap_picker(app, 14);
    for (const double column : {-700.0, 700.0})
        for (const double row : {165.0, 925.0, 1875.0}) {
            harness::tap_layout(app, column, row);
            app.settle();
        }
    EXPECT_EQ(app.plays().size(), plays);
    EXPECT_EQ(gm.TutorialMultiplier, 14);
    EXPECT_EQ(gm.GMenu, screen_teaching);
    EXPECT_EQ(global.Menu, "Game");
}

// On every device the release on the back box acts once: the main menu shows
// over the idle scene and none of its buttons takes that release.
TEST(Teaching, BackBoxShowsTheMainMenuOverTheSceneAndANewVisitStartsAtOne) {
    for (const auto& device : {offscreen::phone(), offscreen::tablet(), offscreen::desktop()}) {
        App app(device);
        game_main& gm = harness::enter_teaching(app);
        harness::tap_picker(app, 17);
        const std::size_t plays = app.plays().size();
        const uint64_t first = gm.id;
        harness::tap_layout(app, 0, 3640);
        EXPECT_EQ(global.Menu, 1);
        EXPECT_EQ(kestro().alarm[1], 5); // view refresh
        ASSERT_EQ(app.plays().size(), plays + 1);
        EXPECT_EQ(app.plays().back().sound, snd_back);
        app.run(30);
        EXPECT_EQ(global.Menu, 1);
        EXPECT_EQ(app.plays().size(), plays + 1);
        EXPECT_EQ(app.runtime().scene(), ro_tutorial);
        EXPECT_EQ(harness::controller(app).id, first);
        EXPECT_TRUE(table_lines(app).empty());
        EXPECT_TRUE(app.find_text(ltext(11)));

        app.settle();
        ASSERT_TRUE(app.tap_label(ltext(11)));
        app.run(1);
        game_main& fresh = harness::controller(app);
        EXPECT_NE(fresh.id, first);
        EXPECT_EQ(fresh.GMenu, screen_teaching);
        expect_table(app, 1);
    }
}

} // namespace
