// The desktop window that keeps its pixels, at a seeded sweep of screen and
// window sizes and resized between frames: every frame it shows exactly the
// full picture of that frame, bars included, no row of the picture is black,
// and the game's canvas is whole pixels. TT_SEED=<seed> replays a sweep (the
// seed is printed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <random>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "harness/app.h"
#include "harness/menu.h"
#include "platform/offscreen/canvas.h"
#include "platform/sdl/asset_dir.h"
#include "platform/sdl/fit.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer.h"

namespace {

uint32_t sweep_seed() {
    if (const char* s = std::getenv("TT_SEED"); s && *s) return static_cast<uint32_t>(std::strtoul(s, nullptr, 10));
    return std::random_device{}();
}

struct Size {
    int w, h;
};

// Where the kept window's top-left w x h pixels differ from a full picture:
// how many, and the first; empty when they are the same.
std::string differences(const offscreen::Canvas& kept, const offscreen::Canvas& full) {
    const std::vector<uint32_t> a = kept.pixels(), b = full.pixels();
    long n = 0;
    std::string first;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x) {
            const uint32_t k = a[static_cast<std::size_t>(y) * kept.width() + x];
            const uint32_t f = b[static_cast<std::size_t>(y) * full.width() + x];
            if (k == f) continue;
            if (n++ == 0) {
                char s[96];
                std::snprintf(s, sizeof s, ", the first at %d,%d: %08x for %08x", x, y, k, f);
                first = s;
            }
        }
    return n ? std::to_string(n) + " pixels differ" + first : std::string();
}

// The first row of the picture's port (where it lies in a window of the
// picture's size) that is black from end to end, or -1: the background must
// cover the whole view at every scale, however tall the canvas.
int black_row(const offscreen::Canvas& full, const rt::DrawList& list) {
    const sdl::Letterbox lb = sdl::letterbox(list.canvas_width, list.canvas_height, full.width(), full.height());
    const int x0 = sdl::px(lb.ox), y0 = sdl::px(lb.oy);
    const int x1 = std::min(full.width(), x0 + sdl::px(list.canvas_width * lb.k));
    const int y1 = std::min(full.height(), y0 + sdl::px(list.canvas_height * lb.k));
    const std::vector<uint32_t> p = full.pixels();
    for (int y = y0; y < y1; ++y) {
        const uint32_t* row = p.data() + static_cast<std::size_t>(y) * full.width();
        if (x1 > x0 && std::all_of(row + x0, row + x1, [](uint32_t px) { return (px & 0xffffff) == 0; })) return y;
    }
    return -1;
}

// The window sizes tried on one screen: drawn ones, each followed by one of
// the same height a few pixels wider (the picture moves sideways at the same
// scale), and the two sizes around the canvas's own aspect (a bar under a
// pixel: the picture covers the window).
std::vector<Size> windows(std::mt19937& rng, double canvas_w, double canvas_h, Size most) {
    std::uniform_int_distribution<int> w(120, most.w), h(160, most.h), nudge(1, 9);
    std::vector<Size> out;
    for (int i = 0; i < 8; ++i) {
        const Size s{w(rng), h(rng)};
        out.push_back(s);
        out.push_back({std::min(most.w, s.w + nudge(rng)), s.h});
    }
    const int tall = std::min(h(rng), static_cast<int>((most.w - 1) * canvas_h / canvas_w));
    const int wide = static_cast<int>(std::floor(tall * canvas_w / canvas_h));
    out.push_back({wide, tall});
    out.push_back({std::min(most.w, wide + 1), tall});
    return out;
}

TEST(KeptWindowSizes, EveryFrameAtEveryWindowSizeIsTheFullPicture) {
    const uint32_t seed = sweep_seed();
    std::printf("window sizes: seed %u (replay with TT_SEED=%u)\n", seed, seed);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> screen_w(800, 3840), screen_h(600, 2400);
    // Landscape screens, one turned on its side, and 5K and 8K ones (a canvas
    // taller than the GUI's 3840 units).
    std::vector<Size> screens{{1920, 1080}, {1366, 768}, {1080, 1920}, {5120, 2880}, {7680, 4320}};
    for (int i = 0; i < 3; ++i) {
        const int sw = screen_w(rng);
        screens.push_back({sw, std::min(sw - 1, screen_h(rng))});
    }
    const Size most{1400, 2200};
    sdl::Fonts fonts(asset_table(), sdl::font_dirs());
    offscreen::Canvas kept(asset_table(), fonts, most.w, most.h);
    ASSERT_TRUE(kept.ok());
    for (const Size& screen : screens) {
        SCOPED_TRACE(testing::Message() << "screen " << screen.w << "x" << screen.h);
        offscreen::DeviceSpec device = offscreen::desktop();
        device.display_width = screen.w;
        device.display_height = screen.h;
        harness::App app(device, seed);
        harness::to_main_menu(app);
        app.run(300); // clouds in the sky
        const rt::DrawList& list = app.frame();
        ASSERT_TRUE(list.canvas_width == std::round(list.canvas_width) &&
                    list.canvas_height == std::round(list.canvas_height))
            << "a canvas of " << std::setprecision(17) << list.canvas_width << " x " << list.canvas_height << " pixels";
        // One kept window for all of the screen's window sizes: each resize
        // happens between two frames, as a person drags the window's edge.
        for (const Size& win : windows(rng, list.canvas_width, list.canvas_height, most)) {
            SCOPED_TRACE(testing::Message() << "window " << win.w << "x" << win.h);
            offscreen::Canvas fresh(asset_table(), fonts, win.w, win.h);
            ASSERT_TRUE(fresh.ok());
            for (int f = 0; f < 3; ++f) {
                app.run();
                kept.draw_changes(app.frame(), win.w, win.h);
                fresh.draw(app.frame());
                ASSERT_EQ(differences(kept, fresh), "") << "frame " << f;
                ASSERT_EQ(black_row(fresh, app.frame()), -1) << "frame " << f;
            }
        }
    }
}

} // namespace
