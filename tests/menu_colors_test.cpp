// The colour choice page: toggling the six theme colours, one flag per
// release, storing only on Back, and the palette following at once and after
// a restart.
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "harness/pages.h"
#include "localization/language.h"
#include "shell/kestro.h"

namespace {

using harness::App;

double row_y(int k) { return 600 + 300 * k; }
void tap_row(App& app, int k) { app.tap_gui(rt::display_get_gui_width() / 2, row_y(k)); }

// The label drawn at the centre of row k in the last frame, if any.
std::string row_label(const App& app, int k) {
    for (const auto& item : app.frame().items)
        if (const auto* t = std::get_if<rt::TextCmd>(&item.cmd))
            if (item.pass == rt::Pass::Gui && t->y == row_y(k)) return t->text;
    return {};
}

TEST(MenuColors, MarkingOnlyRedTurnsTheMenusRedOnBackAndAfterRestart) {
    const std::string dir = harness::temp_dir();
    const rt::Color red = rt::make_color_rgb(255, 140, 140);
    {
        App app(offscreen::phone(), 1, dir);
        harness::open_page(app, 5);
        EXPECT_EQ(row_label(app, 7), "Red");
        tap_row(app, 7);
        EXPECT_EQ(kestro().ColorChosen[5], 1); // the marked button drawn after it did not undo it
        app.run();
        EXPECT_EQ(row_label(app, 7), "Choosen");
        // Nothing changes or is stored before Back.
        EXPECT_NE(kestro().ColorMenu, red);
        const auto before = app.settings();
        EXPECT_TRUE(!before || before->find("[Colors]") == std::string::npos);

        app.settle();
        tap_row(app, 9); // Back
        EXPECT_EQ(global.Menu, 1);
        EXPECT_EQ(kestro().ColorMenu, red);
        app.let_save();
        const std::string file = *app.settings();
        for (const char* line : {"Color_0=0", "Color_4=0", "Color_5=1", "ColorN=1"})
            EXPECT_NE(file.find(line), std::string::npos) << line << "\n" << file;
        app.run();
        bool red_button = false; // "New Game" is filled with the new menu colour
        for (const auto& item : app.frame().items)
            if (const auto* r = std::get_if<rt::RectCmd>(&item.cmd))
                red_button |= r->y1 == row_y(1) - 100 && r->color == red && r->alpha == 1;
        EXPECT_TRUE(red_button);
        // The slider's colours follow the new menu colours too.
        global.Menu = 4;
        app.run();
        for (const auto& item : app.frame().items)
            if (const auto* sp = std::get_if<rt::SpriteCmd>(&item.cmd); sp && sp->frame == 2) {
                if (sp->sprite == spr_slider_bar) {
                    EXPECT_EQ(sp->tint, red);
                } else if (sp->sprite == spr_slider_mark) {
                    EXPECT_EQ(sp->tint, kestro().ColorMenuS);
                }
            }
    }
    App app(offscreen::phone(), 1, dir);
    harness::open_main_menu(app);
    app.run(130); // past the second derivation two seconds after start
    EXPECT_EQ(global.ColorMain, red);
    EXPECT_EQ(kestro().ColorMenu, red);
}

TEST(MenuColors, OneFlagPerReleaseAndAllUnmarkedAgainGivesBlueAndZeros) {
    App app;
    harness::open_page(app, 5);
    // A second tap inside the cool-down is ignored.
    tap_row(app, 3);
    tap_row(app, 3);
    EXPECT_EQ(kestro().ColorChosen[1], 1);
    EXPECT_EQ(kestro().ColorChosenNumber, 1);

    for (int row = 2; row <= 7; ++row) {
        app.settle();
        tap_row(app, row);
    }
    EXPECT_EQ(kestro().ColorChosen, (std::array<int, 6>{1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(kestro().ColorChosenNumber, 5);
    for (int row : {2, 4, 5, 6, 7}) {
        app.settle();
        tap_row(app, row);
    }
    EXPECT_EQ(kestro().ColorChosenNumber, 0);
    app.settle();
    tap_row(app, 9);
    EXPECT_EQ(global.ColorMain, rt::make_color_rgb(89, 192, 240));
    app.let_save();
    const std::string file = *app.settings();
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(file.find("Color_" + std::to_string(i) + "=0"), std::string::npos) << file;
    EXPECT_NE(file.find("ColorN=0"), std::string::npos) << file;
}

} // namespace
