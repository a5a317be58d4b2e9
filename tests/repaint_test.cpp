// What a target that keeps its pixels repaints, frame by frame.
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "platform/common/repaint.h"

namespace {

using damage::Repaint;

rt::DrawList frame(double w, double h, double square_x) {
    rt::DrawList l;
    l.canvas_width = w, l.canvas_height = h, l.gui_width = w, l.gui_height = h;
    l.items.push_back({rt::Pass::Scene, rt::RectCmd{0, 0, w, h, {89, 192, 240}, 1}});
    l.items.push_back({rt::Pass::Scene, rt::RectCmd{square_x, 10, square_x + 20, 30, {255, 255, 255}, 1}});
    return l;
}

rt::TextExtent no_text(rt::FontId, std::string_view) { return {}; }

TEST(Repaint, NothingWhenUnchangedBoxesForLittleAllWhenNeeded) {
    damage::RepaintPlanner p;
    auto plan = [&](const rt::DrawList& l) { return p.plan(l, 1, asset_table(), no_text); };
    EXPECT_EQ(plan(frame(400, 800, 10)), Repaint::All) << "first frame";
    EXPECT_EQ(plan(frame(400, 800, 10)), Repaint::Nothing);
    EXPECT_EQ(plan(frame(400, 800, 14)), Repaint::Boxes) << "the square moved";
    ASSERT_EQ(p.boxes().size(), 1u);
    const damage::Box b = p.boxes()[0];
    EXPECT_TRUE(b.x0 <= 10 && b.x1 >= 34 && b.y0 <= 10 && b.y1 >= 30) << "old and new place";
    EXPECT_LT(b.area(), 400 * 800 / 10);
    EXPECT_EQ(plan(frame(400, 800, 14)), Repaint::Nothing);
    EXPECT_EQ(plan(frame(400, 900, 14)), Repaint::All) << "new size";
    p.invalidate();
    EXPECT_EQ(plan(frame(400, 900, 14)), Repaint::All) << "pixels lost";
    rt::DrawList recoloured = frame(400, 900, 14);
    std::get<rt::RectCmd>(recoloured.items[0].cmd).color = {0, 0, 0};
    EXPECT_EQ(plan(recoloured), Repaint::All) << "most of the picture changed";
    EXPECT_EQ(plan(frame(400, 900, 500)), Repaint::All);
    EXPECT_EQ(plan(frame(400, 900, 600)), Repaint::Nothing) << "changes beyond the canvas";
    EXPECT_EQ(p.marks().size(), 2u);
}

} // namespace
