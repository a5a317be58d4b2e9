// The palette: derivation from the main colour, the choice of theme colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "harness/app.h"
#include "runtime/ini.h"
#include "menus/palette.h"
#include "shell/kestro.h"

namespace {

// Allows one step per channel, because the derived shades have fractional components that may be
// rounded either way.
void expect_near(rt::Color got, int r, int g, int b, const char* what) {
    EXPECT_LE(std::abs(got.r - r), 1) << what;
    EXPECT_LE(std::abs(got.g - g), 1) << what;
    EXPECT_LE(std::abs(got.b - b), 1) << what;
}

void choose(std::initializer_list<int> marked) {
    Kestro& k = kestro();
    // Starts from no marks, so each call replaces the previous choice. The new colours take effect
    // at the next sc_color_new, which picks among them.
    k.ColorChosen.fill(0);
    for (int i : marked) k.ColorChosen[i] = 1;
    sc_color_choose();
}

TEST(Palette, WorkedExampleFromTheDefaultBlue) {
    harness::App app;
    PaletteFields p;
    // Fills the fields passed in and also sets the shared colours in global and kestro(), which is
    // why the checks below read all three.
    sc_color_new(p);
    EXPECT_EQ(global.ColorMain, rt::make_color_rgb(89, 192, 240));
    // The shade keeps the proportions of the main colour and changes its brightness: 102 / 240 is
    // 0.425, which turns 89 into 37.8 and 192 into 81.6.
    expect_near(p.Color1, 38, 82, 102, "Color1");
    expect_near(p.Color2, 61, 133, 166, "Color2");
    expect_near(p.Color2S, 71, 153, 191, "Color2S");
    expect_near(p.Color3, 52, 112, 140, "Color3");
    expect_near(p.Color4, 28, 61, 76, "Color4");
    expect_near(p.Color5, 14, 31, 38, "Color5");
    expect_near(p.Color6, 216, 232, 240, "Color6");
    expect_near(kestro().ColorMenuS, 76, 163, 204, "ColorMenuS");
    expect_near(global.ColorSel, 0, 130, 191, "ColorSel");
    EXPECT_EQ(kestro().ColorMenu, global.ColorMain);
    EXPECT_EQ(global.ColorText, rt::c_white);
    EXPECT_EQ(p.ColorW, rt::c_white);
    EXPECT_EQ(p.ColorB, rt::c_black);
    EXPECT_EQ(p.ColorBG, rt::make_color_rgb(240, 240, 240));
    EXPECT_EQ(p.AlphaBorder, 0.15);
    EXPECT_EQ(p.BorderMain, 10);
    // The component helper, under both of its names: 255 x percent / 100.
    for (const auto& [percent, component] : {std::pair{80.0, 204.0}, {75.0, 191.25}, {65.0, 165.75}, {10.0, 25.5}}) {
        EXPECT_DOUBLE_EQ(color_set_hsv(percent), component);
        EXPECT_DOUBLE_EQ(sc_color_set_value(percent), component);
    }
}

TEST(Palette, TheMainColourComesFromTheMarkedColoursOnly) {
    harness::App app;
    PaletteFields p;
    choose({5});
    // The pick is made anew at each call, so a single one would not show that unmarked colours
    // stay out.
    for (int i = 0; i < 20; ++i) {
        sc_color_new(p);
        EXPECT_EQ(global.ColorMain, rt::make_color_rgb(255, 140, 140));
    }
    choose({1, 3, 4});
    std::set<std::tuple<int, int, int>> seen;
    // Two hundred picks give each of the three marked colours ample chance to turn up; the set
    // must then hold these three and no other.
    for (int i = 0; i < 200; ++i) {
        sc_color_new(p);
        seen.insert({global.ColorMain.r, global.ColorMain.g, global.ColorMain.b});
    }
    EXPECT_EQ(seen, (std::set<std::tuple<int, int, int>>{{220, 201, 42}, {54, 204, 60}, {198, 147, 255}}));
    // With nothing marked, the main colour falls back to the default blue.
    choose({});
    sc_color_new(p);
    EXPECT_EQ(global.ColorMain, rt::make_color_rgb(89, 192, 240));
}

TEST(Palette, AFlagOtherThanOneCountsAsUnmarked) {
    harness::App app;
    Kestro& k = kestro();
    k.ColorChosen = {2, 0, 0, 1, 0, -1};
    sc_color_choose();
    EXPECT_EQ(k.ColorChosenNumber, 1);
    // Chosen colours are packed from the front: the only valid mark is at index 3, yet its colour
    // lands in slot 0 and slot 1 stays empty.
    EXPECT_EQ(*k.ColorChosen_Ingame[0], rt::make_color_rgb(54, 204, 60));
    EXPECT_FALSE(k.ColorChosen_Ingame[1].has_value());
}

TEST(Palette, GreenAlreadyAtEightyPercentKeepsItsMenuShade) {
    harness::App app;
    // This green is (54, 204, 60). Its largest component is 80 percent of 255 already, so setting
    // the menu shade to 80 percent changes nothing.
    choose({3});
    PaletteFields p;
    sc_color_new(p);
    EXPECT_EQ(kestro().ColorMenuS, kestro().ColorMenu);
}

TEST(Palette, SavingWritesTheSixFlagsAndTheCount) {
    harness::App app;
    choose({0, 5});
    sc_color_save_ini();
    // Has the saved values written out before the file is read back.
    rt::ini_flush();
    const std::string text = *app.settings();
    // The newline is part of each text, so "ColorN=2" cannot match a longer number such as 20.
    for (const char* line : {"Color_0=1\n", "Color_1=0\n", "Color_4=0\n", "Color_5=1\n", "ColorN=2\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

} // namespace
