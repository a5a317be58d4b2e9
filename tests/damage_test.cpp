// Repainting only what changed: the boxes found between two frames, and a
// window repainted that way frame after frame shows exactly the full picture.
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "harness/app.h"
#include "harness/menu.h"
#include "platform/offscreen/canvas.h"
#include "platform/sdl/asset_dir.h"
#include "platform/common/damage.h"
#include "platform/sdl/fonts.h"

namespace {

using damage::Box;
using damage::Mark;

TEST(Damage, ChangedBoxesFollowTheItemsThatDiffer) {
    // The leading number tells items apart: b_moved has b's size but another number, so the change
    // counts as b gone and a new item come, and both boxes need repainting.
    const Mark a{1, {0, 0, 10, 10}}, b{2, {20, 0, 30, 10}}, c{3, {40, 0, 50, 10}};
    const Mark b_moved{4, {22, 0, 32, 10}}, d{5, {60, 0, 70, 10}};
    const struct {
        const char* name;
        std::vector<Mark> before, now;
        std::vector<Box> want;
    } cases[] = {
        {"unchanged", {a, b, c}, {a, b, c}, {}},
        {"moved", {a, b, c}, {a, b_moved, c}, {b.box, b_moved.box}},
        {"inserted", {a, b, c}, {a, d, b, c}, {d.box}},
        {"removed", {a, b, c}, {a, c}, {b.box}},
        {"appended", {a}, {a, d}, {d.box}},
        {"order swapped", {a, b, c}, {a, c, b}, {b.box, b.box}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        // Order and repeats count: the swap lists b's box twice, for the place it left and the
        // place it took.
        EXPECT_EQ(damage::changed_boxes(t.before, t.now), t.want);
    }
}

TEST(Damage, MergingJoinsOverlapsClipsAndKeepsToTheLimit) {
    const Box bounds{0, 0, 100, 100};
    auto merged = damage::merge_boxes({{0, 0, 10, 10}, {5, 5, 15, 15}, {-20, 50, 5, 60}}, bounds, 8);
    // The first two overlap and become their common bounding box, 0..15 both ways; the third only
    // loses the part left of x = 0.
    EXPECT_EQ(merged, (std::vector<Box>{{0, 0, 15, 15}, {0, 50, 5, 60}}));
    std::vector<Box> many;
    // Boxes at x 0..5, 10..15 and so on up to 90..95 never touch, so a limit of 3 can be met only
    // by joining across gaps.
    for (int i = 0; i < 10; ++i) many.push_back({i * 10, 0, i * 10 + 5, 5});
    merged = damage::merge_boxes(many, bounds, 3);
    EXPECT_LE(merged.size(), 3u);
    for (const Box& m : many) {
        bool covered = false;
        for (const Box& g : merged) covered |= g.x0 <= m.x0 && g.x1 >= m.x1 && g.y0 <= m.y0 && g.y1 >= m.y1;
        EXPECT_TRUE(covered);
    }
}

TEST(Damage, RepaintingChangesFrameAfterFrameEqualsFullFrames) {
    harness::App app(offscreen::desktop(), 11);
    harness::to_main_menu(app);
    app.run(300); // clouds drifting across the menu
    sdl::Fonts fonts(asset_table(), sdl::font_dirs());
    const int w = static_cast<int>(app.frame().canvas_width), h = static_cast<int>(app.frame().canvas_height);
    offscreen::Canvas kept(asset_table(), fonts, w, h), fresh(asset_table(), fonts, w, h);
    ASSERT_TRUE(kept.ok() && fresh.ok());
    kept.draw_changes(app.frame());
    int repainted = 0;
    for (int f = 0; f < 90; ++f) {
        app.run();
        if (f == 40) app.tap_label("Settings"); // a page change too
        repainted += kept.draw_changes(app.frame()) ? 1 : 0;
        fresh.draw(app.frame());
        // The kept canvas carries its pixels from frame to frame while the fresh one is drawn in
        // full, so an area missed once could stay wrong; the assert stops at the first such frame.
        ASSERT_EQ(kept.pixels(), fresh.pixels()) << "frame " << f;
    }
    // Rules out a pass in which no frame was ever repainted.
    EXPECT_GT(repainted, 0);
}

} // namespace
