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

// The output scale changes when the target is made anew at another size (a
// browser canvas whose pixel ratio changed): its pixels are gone, so the frame
// is painted whole, even when the draw list and the canvas size stayed.
TEST(Repaint, AChangeOfScaleAloneRepaintsEverything) {
    damage::RepaintPlanner p;
    rt::DrawList square = frame(400, 800, 10);
    square.items.erase(square.items.begin()); // no full-canvas fill: a change of the square alone is small
    EXPECT_EQ(p.plan(square, 1, asset_table(), no_text), Repaint::All);
    EXPECT_EQ(p.plan(square, 1, asset_table(), no_text), Repaint::Nothing);
    EXPECT_EQ(p.plan(square, 2, asset_table(), no_text), Repaint::All) << "scale 1 to 2";
    EXPECT_EQ(p.plan(square, 2, asset_table(), no_text), Repaint::Nothing);
    EXPECT_EQ(p.plan(square, 1.5, asset_table(), no_text), Repaint::All) << "scale 2 to 1.5";
}

} // namespace
