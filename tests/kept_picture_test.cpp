// A kept desktop picture after a change the eye must see: one rectangle's
// opacity, a text's letters, the last item gone, the pixels lost. Each is
// checked against a full picture and against what must stand on the screen
// there, since a fault the kept and the full picture share (an item the damage
// marks never tell apart) would pass the comparison alone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/offscreen/canvas.h"
#include "platform/sdl/asset_dir.h"
#include "platform/sdl/fonts.h"

namespace {

using rt::Color;

// One font and one white cloud picture.
const rt::AssetTable& fixture() {
    static const rt::AssetTable t = [] {
        rt::AssetTable a;
        a.fonts.push_back({"fo_test", "Andika-Regular.ttf", 24});
        a.sprites.push_back({"spr_test", {"cloud_0.svg"}, 90, 45, 0, 0});
        return a;
    }();
    return t;
}

constexpr Color sky{90, 190, 240}, badge_red{220, 20, 30};
constexpr int width = 200, height = 120;

// A score box veiled in black, its score, and a badge drawn last, over the sky
// or, without it, over the black the renderer lays under an uncovered canvas
// (then the desktop repaints by boxes, not by rows).
struct Look {
    bool sky = true;
    double veil = 0.4;
    std::string score = "1";
    bool badge = true;
};

rt::DrawList frame(const Look& l) {
    rt::DrawList list;
    list.canvas_width = list.gui_width = width;
    list.canvas_height = list.gui_height = height;
    auto add = [&](rt::DrawCmd c) { list.items.push_back({rt::Pass::Scene, std::move(c)}); };
    if (l.sky) add(rt::RectCmd{0, 0, width, height, sky, 1});
    add(rt::RectCmd{20, 20, 100, 100, rt::c_white, 1});
    add(rt::RectCmd{20, 20, 100, 100, rt::c_black, l.veil});
    add(rt::TextCmd{0, l.score, 60, 60, 2, 2, 0, rt::HAlign::Center, rt::VAlign::Middle, rt::c_black, 1});
    if (l.badge) add(rt::RectCmd{150, 40, 180, 70, badge_red, 1});
    return list;
}

struct Picture {
    std::vector<uint32_t> px;
    uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }
};

::testing::AssertionResult near(uint32_t got, Color want, int tol = 2) {
    const int g[3] = {int(got >> 16 & 0xff), int(got >> 8 & 0xff), int(got & 0xff)};
    const int w[3] = {want.r, want.g, want.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(g[i] - w[i]) > tol)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << std::dec << ", want " << w[0]
                                                 << "," << w[1] << "," << w[2];
    return ::testing::AssertionSuccess();
}

TEST(KeptPicture, AChangeOfOneItemIsRepaintedWhereItShows) {
    sdl::Fonts fonts(fixture(), sdl::font_dirs());
    struct Case {
        const char* name;
        Look before, after;
    };
    for (const bool with_sky : {true, false}) {
        const Look was{with_sky};
        Look lighter = was, two = was, gone = was;
        lighter.veil = 0.2; // a colour marked: the same rectangle, half the veil
        two.score = "2";    // a score gone up, the same size of box
        gone.badge = false; // the last item of the list
        for (const Case& c : {Case{"veil 0.4 to 0.2", was, lighter}, Case{"score 1 to 2", was, two},
                              Case{"last item gone", was, gone}}) {
            SCOPED_TRACE(testing::Message() << c.name << (with_sky ? " over the sky" : " over black"));
            offscreen::Canvas kept(fixture(), fonts, width, height), fresh(fixture(), fonts, width, height);
            ASSERT_TRUE(kept.ok() && fresh.ok());
            kept.draw_changes(frame(c.before));
            const Picture old{kept.pixels()};
            EXPECT_TRUE(kept.draw_changes(frame(c.after))) << "nothing repainted";
            const Picture now{kept.pixels()};
            fresh.draw(frame(c.after));
            EXPECT_EQ(now.px, fresh.pixels());

            // What must stand there, worked out without the renderer.
            const uint8_t box = static_cast<uint8_t>(std::lround(255 * (1 - c.after.veil)));
            EXPECT_TRUE(near(now.at(24, 24), {box, box, box})) << "the veiled box away from its text";
            EXPECT_TRUE(near(now.at(165, 55), c.after.badge ? badge_red : with_sky ? sky : rt::c_black));
            int changed = 0;
            for (int y = 30; y < 90; ++y)
                for (int x = 30; x < 90; ++x) changed += old.at(x, y) != now.at(x, y);
            if (c.after.score != c.before.score) {
                EXPECT_GT(changed, 20) << "the score's letters";
            }
        }
    }
}

// A window whose pixels were lost (shown again, restored, resized) is painted
// whole on the next frame, its letterbox bars too, even when the frame is the
// same as the last one.
TEST(KeptPicture, AfterTheWindowLostItsPixelsTheBarsAndThePictureComeBack) {
    sdl::Fonts fonts(fixture(), sdl::font_dirs());
    constexpr int w = 300, h = 120; // the 200 x 120 canvas centred, a 50 pixel bar each side
    offscreen::Canvas kept(fixture(), fonts, w, h), fresh(fixture(), fonts, w, h);
    ASSERT_TRUE(kept.ok() && fresh.ok());
    const Look still;
    kept.draw_changes(frame(still));
    fresh.draw(frame(still));
    ASSERT_EQ(kept.pixels(), fresh.pixels());
    const uint32_t magenta = SDL_MapRGB(kept.surface()->format, 255, 0, 255);
    for (const Look& next : {still, Look{true, 0.2}}) {
        // Whatever the window shows now, bars included (past the clip SDL keeps on the surface).
        SDL_Rect clip;
        SDL_GetClipRect(kept.surface(), &clip);
        SDL_SetClipRect(kept.surface(), nullptr);
        SDL_FillRect(kept.surface(), nullptr, magenta);
        SDL_SetClipRect(kept.surface(), &clip);
        ASSERT_EQ(kept.pixels()[0] & 0xffffff, 0xff00ffu);
        kept.invalidate();
        EXPECT_TRUE(kept.draw_changes(frame(next)));
        fresh.draw(frame(next));
        const std::vector<uint32_t> px = kept.pixels();
        for (const int x : {0, 25, 49, 250, 275, w - 1})
            for (const int y : {0, h / 2, h - 1})
                EXPECT_TRUE(near(px[static_cast<std::size_t>(y) * w + x], rt::c_black, 0)) << x << "," << y;
        EXPECT_TRUE(near(px[static_cast<std::size_t>(h / 2) * w + 50 + 190], sky, 0)) << "the picture's right edge";
        EXPECT_EQ(px, fresh.pixels());
    }
}

// Pictures SDL draws itself (a mirrored cloud) and texts have their opacity
// baked in when they are rasterised: the same one at another opacity is
// another picture.
TEST(KeptPicture, APictureAndATextShowEachOpacityTheyAreDrawnAt) {
    sdl::Fonts fonts(fixture(), sdl::font_dirs());
    offscreen::Canvas canvas(fixture(), fonts, width, height);
    ASSERT_TRUE(canvas.ok());
    const struct {
        const char* name;
        rt::DrawCmd cmd;
    } items[] = {
        {"mirrored cloud", rt::SpriteCmd{0, 0, 100, 20, -1, 1, 0, rt::c_white, 1}},
        {"text", rt::TextCmd{0, "88", 100, 60, 2, 2, 0, rt::HAlign::Center, rt::VAlign::Middle, rt::c_white, 1}},
    };
    for (const auto& item : items) {
        auto brightest = [&](double alpha) {
            rt::DrawList l;
            l.canvas_width = l.gui_width = width;
            l.canvas_height = l.gui_height = height;
            rt::DrawCmd c = item.cmd;
            std::visit([&](auto& v) {
                if constexpr (requires { v.alpha; }) v.alpha = alpha;
            }, c);
            l.items.push_back({rt::Pass::Scene, c});
            canvas.draw(l);
            int most = 0;
            for (const uint32_t p : canvas.pixels()) most = std::max(most, static_cast<int>(p >> 8 & 0xff));
            return most;
        };
        for (const double alpha : {1.0, 0.3, 0.69, 1.0}) {
            SCOPED_TRACE(testing::Message() << item.name << " at " << alpha);
            EXPECT_NEAR(brightest(alpha), 255 * alpha, 3);
        }
    }
}

} // namespace
