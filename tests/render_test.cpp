// The desktop renderer drawn offscreen, checked by pixels; and the letterbox
// that maps the desktop window to the canvas.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/assets.h"
#include "harness/app.h"
#include "harness/menu.h"
#include "platform/offscreen/canvas.h"
#include "platform/offscreen/offscreen_host.h"
#include "platform/sdl/asset_dir.h"
#include "platform/sdl/fit.h"
#include "platform/sdl/fonts.h"

namespace {

using rt::Color;

// A small table: one font, one white cloud frame at a tenth of its size.
const rt::AssetTable& fixture() {
    static const rt::AssetTable t = [] {
        rt::AssetTable a;
        a.fonts.push_back({"fo_test", "Andika-Regular.ttf", 24});
        a.sprites.push_back({"spr_test", {"cloud_0.svg"}, 90, 45, 0, 0});
        return a;
    }();
    return t;
}

struct Canvas {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
    // Bounding box of pixels differing from bg: {x0, y0, x1, y1}, x1/y1 exclusive.
    std::array<int, 4> ink(uint32_t bg) const {
        std::array<int, 4> b{w, h, 0, 0};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (at(x, y) != bg) b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x + 1), std::max(b[3], y + 1)};
        return b;
    }
};

class Render : public ::testing::Test {
protected:
    offscreen::OffscreenHost host{fixture(), offscreen::phone()};

    static rt::DrawList list(double w, double h, double gw = 0, double gh = 0) {
        rt::DrawList l;
        l.canvas_width = w;
        l.canvas_height = h;
        l.gui_width = gw > 0 ? gw : w;
        l.gui_height = gh > 0 ? gh : h;
        return l;
    }
    static void add(rt::DrawList& l, rt::DrawCmd c, rt::Pass p = rt::Pass::Scene) { l.items.push_back({p, std::move(c)}); }
    static void white(rt::DrawList& l) { add(l, rt::RectCmd{0, 0, l.canvas_width, l.canvas_height, rt::c_white, 1}); }
    Canvas draw(const rt::DrawList& l) {
        Canvas c;
        c.px = host.render(l, c.w, c.h);
        return c;
    }
};

uint32_t argb(Color c) { return 0xff000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

// Channels equal within tol.
::testing::AssertionResult near(uint32_t got, Color want, int tol) {
    const int g[3] = {int(got >> 16 & 0xff), int(got >> 8 & 0xff), int(got & 0xff)};
    const int w[3] = {want.r, want.g, want.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(g[i] - w[i]) > tol)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want " << std::dec << w[0] << ","
                                                 << w[1] << "," << w[2];
    return ::testing::AssertionSuccess();
}

constexpr Color red{220, 20, 30}, green{0, 200, 0}, blue{0, 0, 255}, yellow{255, 255, 0};
constexpr uint32_t black = 0xff000000u;

TEST_F(Render, OpaqueRectFillsExactlyItsPixelsOverBlack) {
    auto l = list(64, 48);
    add(l, rt::RectCmd{30, 20, 10, 10, red, 1}); // corners given either way round
    const Canvas c = draw(l);
    ASSERT_EQ(c.w, 64);
    ASSERT_EQ(c.h, 48);
    EXPECT_EQ(c.ink(black), (std::array<int, 4>{10, 10, 30, 20}));
    EXPECT_EQ(c.at(10, 10), argb(red));
    EXPECT_EQ(c.at(29, 19), argb(red));
}

TEST_F(Render, NothingOfThePreviousFrameShows) {
    auto a = list(64, 48);
    white(a);
    draw(a);
    auto b = list(64, 48);
    add(b, rt::RectCmd{0, 0, 8, 8, red, 1});
    const Canvas c = draw(b);
    EXPECT_EQ(c.at(40, 40), black);
    EXPECT_EQ(c.at(2, 2), argb(red));
}

TEST_F(Render, TranslucentRectBlendsOverWhite) {
    auto l = list(32, 32);
    white(l);
    add(l, rt::RectCmd{0, 0, 32, 16, rt::c_black, 0.5});
    add(l, rt::RectCmd{0, 16, 32, 32, blue, 0.25});
    const Canvas c = draw(l);
    EXPECT_TRUE(near(c.at(5, 5), {128, 128, 128}, 2));
    EXPECT_TRUE(near(c.at(5, 25), {191, 191, 255}, 2));
}

TEST_F(Render, GradientHasItsCornerColours) {
    auto l = list(100, 100);
    add(l, rt::GradientCmd{0, 0, 100, 100, red, green, blue, yellow, 1});
    const Canvas c = draw(l);
    EXPECT_TRUE(near(c.at(1, 1), red, 12));
    EXPECT_TRUE(near(c.at(98, 1), green, 12));
    EXPECT_TRUE(near(c.at(98, 98), blue, 12));
    EXPECT_TRUE(near(c.at(1, 98), yellow, 12));
}

TEST_F(Render, LineIsAsThickAsAsked) {
    auto l = list(64, 64);
    add(l, rt::LineCmd{10, 54, 50, 54, 6, red, 1});
    add(l, rt::LineCmd{10, 10, 40, 40, 4, green, 1});
    const Canvas c = draw(l);
    EXPECT_EQ(c.at(30, 51), argb(red));
    EXPECT_EQ(c.at(30, 56), argb(red));
    EXPECT_EQ(c.at(30, 58), black);
    EXPECT_TRUE(near(c.at(20, 20), green, 0));
    EXPECT_EQ(c.at(20, 26), black);
}

TEST_F(Render, SpriteIsTintedScaledAndMirroredAboutItsReferencePoint) {
    struct Case {
        double xscale, alpha;
        bool on_white;
        int inside_x, outside_x; // a pixel of the cloud's body, and one beyond the picture
        Color want;
    };
    const Color tint{0, 128, 255};
    const Case cases[] = {
        {1, 1, false, 100 + 45, 100 - 10, tint},              // drawn right of the point
        {-1, 1, false, 100 - 45, 100 + 10, tint},             // mirrored: left of it
        {2, 1, false, 100 + 90, 100 + 185, tint},             // twice as wide
        {1, 0.5, true, 100 + 45, 100 - 10, {128, 191, 255}},  // half opaque over white
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "xscale " << k.xscale << " alpha " << k.alpha);
        auto l = list(200, 60);
        if (k.on_white) white(l);
        add(l, rt::SpriteCmd{0, 0, 100, 0, k.xscale, 1, 0, tint, k.alpha});
        const Canvas c = draw(l);
        EXPECT_TRUE(near(c.at(k.inside_x, 22), k.want, 3));
        EXPECT_EQ(c.at(k.outside_x, 22), k.on_white ? 0xffffffffu : black);
    }
}

TEST_F(Render, TextRotatedHalfATurnLandsOnTheOtherSideOfItsPoint) {
    const Canvas up = [&] {
        auto l = list(300, 200);
        white(l);
        add(l, rt::TextCmd{0, "Seven", 150, 100, 1, 1, 0, rt::HAlign::Left, rt::VAlign::Top, rt::c_black, 1});
        return draw(l);
    }();
    const Canvas down = [&] {
        auto l = list(300, 200);
        white(l);
        add(l, rt::TextCmd{0, "Seven", 150, 100, 1, 1, 180, rt::HAlign::Left, rt::VAlign::Top, rt::c_black, 1});
        return draw(l);
    }();
    const auto a = up.ink(0xffffffffu), b = down.ink(0xffffffffu);
    ASSERT_LT(a[0], a[2]);
    ASSERT_LT(b[0], b[2]);
    // Upright: right of and below (150, 100); turned: left of and above it, same size.
    EXPECT_GE(a[0], 150);
    EXPECT_GE(a[1], 100);
    EXPECT_LE(b[2], 151);
    EXPECT_LE(b[3], 101);
    EXPECT_NEAR(a[2] - a[0], b[2] - b[0], 2);
    EXPECT_NEAR(a[3] - a[1], b[3] - b[1], 2);
    // The text is as wide as measured.
    EXPECT_NEAR(a[2] - a[0], host.measure_text(0, "Seven").width, 4);
}

TEST_F(Render, CentredMultiLineTextSitsAroundItsPoint) {
    auto l = list(300, 300);
    white(l);
    add(l, rt::TextCmd{0, "1\n22\n333", 150, 150, 2, 2, 0, rt::HAlign::Center, rt::VAlign::Middle, red, 1});
    const auto b = draw(l).ink(0xffffffffu);
    const auto m = host.measure_text(0, "1\n22\n333");
    EXPECT_NEAR((b[0] + b[2]) / 2.0, 150, 3);
    EXPECT_NEAR(b[2] - b[0], 2 * m.width, 6);
    EXPECT_GT(b[3] - b[1], m.height); // three lines at scale 2 take more than three lines at scale 1
    EXPECT_LT(b[3] - b[1], 2 * m.height);
}

TEST_F(Render, GuiPassIsScaledByCanvasOverGuiWidth) {
    auto l = list(200, 100, 400, 200);
    add(l, rt::RectCmd{100, 50, 200, 100, red, 1}, rt::Pass::Gui);
    add(l, rt::RectCmd{0, 0, 10, 10, green, 1}, rt::Pass::Scene);
    const Canvas c = draw(l);
    EXPECT_EQ(c.ink(black), (std::array<int, 4>{0, 0, 100, 50}));
    EXPECT_EQ(c.at(50, 25), argb(red));
    EXPECT_EQ(c.at(49, 24), black);
    EXPECT_EQ(c.at(9, 9), argb(green));
}

TEST(WindowFit, PortraitCanvasFitsTheScreenAndPointsMapBack) {
    // 1080 x 1920 asked on a 1920 x 1080 screen: scaled down, still portrait.
    const sdl::Size s = sdl::fit_within(1080, 1920, 1920, 1080);
    EXPECT_EQ(s.h, 1080);
    EXPECT_EQ(s.w, 607);
    EXPECT_EQ(sdl::fit_within(400, 600, 1920, 1080).w, 400); // never enlarged

    // A window wider than the canvas's aspect: bars left and right.
    const sdl::Letterbox lb = sdl::letterbox(1080, 1920, 700, 1080);
    EXPECT_DOUBLE_EQ(lb.k, 1080.0 / 1920);
    EXPECT_NEAR(lb.to_canvas_x(350), 540, 1);
    EXPECT_NEAR(lb.to_canvas_y(1080), 1920, 1e-9);
    EXPECT_LT(lb.to_canvas_x(5), 0);      // in the left bar: off the canvas
    EXPECT_GT(lb.to_canvas_x(695), 1080); // in the right bar

    // The 607 x 1080 window of that screen is a little wider than 1080 x 1920 is
    // tall: less than a pixel would be left below, so the canvas covers it all.
    const sdl::Letterbox fit = sdl::letterbox(1080, 1920, 607, 1080);
    EXPECT_EQ(fit.ox, 0);
    EXPECT_EQ(fit.oy, 0);
    EXPECT_GE(1920 * fit.k, 1080);
    EXPECT_GE(1080 * fit.k, 607);
    EXPECT_LT(1080 * fit.k, 608);                // under a pixel cut off at the right
    EXPECT_LT(fit.to_canvas_y(1079.5), 1920);    // the last row and column show the canvas
    EXPECT_LT(fit.to_canvas_x(606.5), 1080);
}

TEST(WindowFit, TheDrawnPictureReachesTheLastRowAndColumnOfTheWindow) {
    sdl::Fonts fonts(fixture(), sdl::font_dirs());
    const struct {
        int w, h;
    } windows[] = {{607, 1080}, {1215, 2160}, {540, 960}, {700, 1080}};
    for (const auto& win : windows) {
        SCOPED_TRACE(testing::Message() << win.w << "x" << win.h);
        offscreen::Canvas window(fixture(), fonts, win.w, win.h);
        ASSERT_TRUE(window.ok());
        rt::DrawList l;
        l.canvas_width = l.gui_width = 1080;
        l.canvas_height = l.gui_height = 1920;
        l.items.push_back({rt::Pass::Scene, rt::RectCmd{0, 0, 1080, 1920, rt::c_white, 1}});
        window.draw(l);
        const std::vector<uint32_t> px = window.pixels();
        auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * win.w + x]; };
        // Where the aspects differ by more than a pixel, black bars stay at the sides.
        const int bar = static_cast<int>(sdl::letterbox(1080, 1920, win.w, win.h).ox);
        for (int x = bar; x < win.w - bar; ++x) ASSERT_EQ(at(x, win.h - 1), 0xffffffffu) << "last row, x " << x;
        for (int y = 0; y < win.h; ++y) ASSERT_EQ(at(win.w - 1 - bar, y), 0xffffffffu) << "last column, y " << y;
        if (bar > 0) {
            EXPECT_EQ(at(win.w - 1, 0), black);
            EXPECT_EQ(at(0, win.h - 1), black);
        }
    }
}

// A kept window repainting what changed against one painted whole each frame:
// a cloud moved, faded or tinted over another cloud, under a see-through bar
// (which SDL draws) and a text, at half scale, so some moves are under a pixel.
TEST(KeptWindow, RepaintingAChangedCloudEqualsAFullPicture) {
    sdl::Fonts fonts(fixture(), sdl::font_dirs());
    auto frame = [](double x, double y, double alpha, Color tint) {
        rt::DrawList l;
        l.canvas_width = l.gui_width = 400;
        l.canvas_height = l.gui_height = 240;
        auto add = [&](rt::DrawCmd c) { l.items.push_back({rt::Pass::Scene, std::move(c)}); };
        add(rt::RectCmd{0, 0, 400, 240, {90, 190, 240}, 1});
        add(rt::SpriteCmd{0, 0, 150, 60, 2, 2, 0, {240, 240, 240}, 0.6});
        add(rt::SpriteCmd{0, 0, x, y, 2, 2, 0, tint, alpha});
        add(rt::RectCmd{0, 100, 400, 130, rt::c_black, 0.15});
        add(rt::TextCmd{0, "Seven", 120, 110, 1, 1, 0, rt::HAlign::Left, rt::VAlign::Middle, rt::c_black, 1});
        return l;
    };
    constexpr Color grey{240, 240, 240};
    const struct {
        const char* name;
        double x, y, alpha;
        Color tint;
        bool repainted;
    } cases[] = {
        {"a fifth of a pixel right", 100.4, 80, 0.7, grey, false},
        {"under a step of opacity", 100, 80, 0.701, grey, false},
        {"one pixel right", 102, 80, 0.7, grey, true},
        {"one pixel left", 98, 80, 0.7, grey, true},
        {"far right, past the other cloud", 260, 80, 0.7, grey, true},
        {"one pixel down", 100, 82, 0.7, grey, true},
        {"fainter", 100, 80, 0.5, grey, true},
        {"tinted", 100, 80, 0.7, {200, 120, 90}, true},
        {"gone", 100, 80, 0, grey, true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        offscreen::Canvas kept(fixture(), fonts, 200, 120), fresh(fixture(), fonts, 200, 120);
        ASSERT_TRUE(kept.ok() && fresh.ok());
        kept.draw_changes(frame(100, 80, 0.7, grey));
        const rt::DrawList next = frame(t.x, t.y, t.alpha, t.tint);
        EXPECT_EQ(kept.draw_changes(next), t.repainted);
        fresh.draw(next);
        EXPECT_EQ(kept.pixels(), fresh.pixels());
    }
}

// An opaque panel drawn over a moving cloud hides what changed under it: only
// the cloud's ends outside the panel are painted again, and a cloud wholly
// under it repaints nothing; the kept window still equals a full picture.
TEST(KeptWindow, ACloudMovingUnderAnOpaquePanelRepaintsOnlyWhatShows) {
    sdl::Fonts fonts(fixture(), sdl::font_dirs());
    auto frame = [](double x, double panel_x0, double panel_x1) {
        rt::DrawList l;
        l.canvas_width = l.gui_width = 400;
        l.canvas_height = l.gui_height = 240;
        auto add = [&](rt::DrawCmd c) { l.items.push_back({rt::Pass::Scene, std::move(c)}); };
        add(rt::RectCmd{0, 0, 400, 240, {90, 190, 240}, 1});
        add(rt::SpriteCmd{0, 0, x, 80, 2, 2, 0, {240, 240, 240}, 0.7});
        add(rt::RectCmd{panel_x0, 20, panel_x1, 200, {90, 160, 220}, 1});
        add(rt::TextCmd{0, "Seven", panel_x0 + 10, 110, 1, 1, 0, rt::HAlign::Left, rt::VAlign::Middle, rt::c_white, 1});
        add(rt::SpriteCmd{0, 0, 300, 150, 1, 1, 0, {250, 250, 250}, 0.5}); // over the panel, still
        return l;
    };
    const struct {
        const char* name;
        double from, to, panel_x0, panel_x1;
        bool repainted;
    } cases[] = {
        {"partly under the panel", 100, 106, 120, 380, true},
        {"wholly under the panel", 200, 206, 0, 400, false},
        {"the panel moved too", 100, 106, 120, 300, true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        offscreen::Canvas kept(fixture(), fonts, 400, 240), fresh(fixture(), fonts, 400, 240);
        ASSERT_TRUE(kept.ok() && fresh.ok());
        kept.draw_changes(frame(t.from, t.panel_x0, t.panel_x1));
        const bool panel_moved = t.panel_x1 == 300;
        const rt::DrawList next = frame(t.to, t.panel_x0, panel_moved ? 320 : t.panel_x1);
        EXPECT_EQ(kept.draw_changes(next), t.repainted);
        fresh.draw(next);
        EXPECT_EQ(kept.pixels(), fresh.pixels());
    }
}

// The menu's clouds drifting in the desktop window of either screen, repainted
// as it is, frame after frame, against full pictures.
TEST(KeptWindow, DriftingMenuAtWindowSizeEqualsFullPictures) {
    sdl::Fonts fonts(asset_table(), sdl::font_dirs());
    const struct {
        int w, h;
    } windows[] = {{607, 1080}, {1215, 2160}};
    for (const auto& win : windows) {
        SCOPED_TRACE(testing::Message() << win.w << "x" << win.h);
        harness::App app(offscreen::desktop(), 5);
        harness::to_main_menu(app);
        app.run(600); // the sky full of clouds
        offscreen::Canvas kept(asset_table(), fonts, win.w, win.h), fresh(asset_table(), fonts, win.w, win.h);
        ASSERT_TRUE(kept.ok() && fresh.ok());
        kept.draw_changes(app.frame());
        for (int f = 0; f < 40; ++f) {
            app.run();
            kept.draw_changes(app.frame());
            fresh.draw(app.frame());
            ASSERT_EQ(kept.pixels(), fresh.pixels()) << "frame " << f;
        }
    }
}

} // namespace
