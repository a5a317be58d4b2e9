/*
 * Computes the box of output pixels a draw item may touch. pass_scale supplies the scale that
 * item_box expects, and item_box multiplies the item's coordinates by it, pads them and rounds
 * outwards. The result leans to the large side: a box too big costs some extra painting, while one
 * too small would leave stale pixels behind.
 */
#include "platform/common/item_box.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

namespace damage {

double pass_scale(const rt::DrawList& list, const rt::DrawItem& item, double k) {
    // For a canvas 1000 wide, a GUI 2000 wide and k = 0.5, GUI items get 0.25 and the others 0.5.
    // A GUI width of zero counts as the same scale as the canvas.
    const double gui = list.gui_width > 0 ? list.canvas_width / list.gui_width : 1.0;
    return k * (item.pass == rt::Pass::Gui ? gui : 1.0);
}

Box item_box(const rt::DrawItem& item, double s, const rt::AssetTable& assets, const MeasureText& measure) {
    constexpr double margin = 2;
    auto box = [&](double x0, double y0, double x1, double y1, double extra) {
        // The margin and extra are in output pixels, added after scaling. From x 10 to 20 at scale
        // 0.5 with no extra, the box runs from 3 to 12. Corners may come in either order.
        const double m = margin + extra;
        return Box{static_cast<int>(std::floor(std::min(x0, x1) * s - m)),
                   static_cast<int>(std::floor(std::min(y0, y1) * s - m)),
                   static_cast<int>(std::ceil(std::max(x0, x1) * s + m)),
                   static_cast<int>(std::ceil(std::max(y0, y1) * s + m))};
    };
    // A picture turned about its reference point stays within the circle
    // through its farthest corner.
    auto turned = [&](double x, double y, double lx, double ly, double w, double h, double rotation, double extra) {
        // Whole turns keep the tight rectangle; other angles take the circle. With corners at
        // -3,-4 and 3,4 around the reference point the radius is 5 at any angle.
        if (std::fmod(rotation, 360.0) == 0) return box(x + lx, y + ly, x + lx + w, y + ly + h, extra);
        const double r = std::max({std::hypot(lx, ly), std::hypot(lx + w, ly), std::hypot(lx, ly + h),
                                   std::hypot(lx + w, ly + h)});
        return box(x - r, y - r, x + r, y + r, extra);
    };
    return std::visit(
        [&](const auto& c) -> Box {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, rt::RectCmd> || std::is_same_v<T, rt::GradientCmd>) {
                return box(c.x1, c.y1, c.x2, c.y2, 0);
            } else if constexpr (std::is_same_v<T, rt::LineCmd>) {
                // Half the line's thickness lies on each side. It is in units of the pass, so it
                // is scaled here to fit the extra, which is not scaled again.
                return box(c.x1, c.y1, c.x2, c.y2, c.width / 2 * s);
            } else if constexpr (std::is_same_v<T, rt::SpriteCmd>) {
                // An id outside the table yields an empty box, which adds nothing when boxes are
                // merged.
                if (c.sprite < 0 || static_cast<std::size_t>(c.sprite) >= assets.sprites.size()) return Box{};
                const rt::SpriteDef& d = assets.sprites[static_cast<std::size_t>(c.sprite)];
                const double w = d.width * std::abs(c.xscale), h = d.height * std::abs(c.yscale);
                double lx = -d.xorig * std::abs(c.xscale), ly = -d.yorig * std::abs(c.yscale);
                // A negative scale mirrors the picture about its reference point. With width 100,
                // origin 30 and xscale -1, lx goes from -30 to -70, so the picture spans -70 to
                // 30.
                if (c.xscale < 0) lx = -(lx + w);
                if (c.yscale < 0) ly = -(ly + h);
                return turned(c.x, c.y, lx, ly, w, h, c.rotation, 1);
            } else {
                // Rasterised text may differ from its measured size by a few pixels.
                const rt::TextExtent e = measure(c.font, c.text);
                const double w = e.width * std::abs(c.xscale), h = e.height * std::abs(c.yscale);
                const double ax = c.halign == rt::HAlign::Left ? 0 : c.halign == rt::HAlign::Center ? 0.5 : 1;
                const double ay = c.valign == rt::VAlign::Top ? 0 : c.valign == rt::VAlign::Middle ? 0.5 : 1;
                double lx = -w * ax, ly = -h * ay;
                if (c.xscale < 0) lx = -(lx + w);
                if (c.yscale < 0) ly = -(ly + h);
                // The allowance grows with the text: 200 units at scale 0.5 give 4 + 8 = 12
                // pixels, on top of the usual margin.
                return turned(c.x, c.y, lx, ly, w, h, c.rotation, 4 + 0.08 * std::max(w, h) * s);
            }
        },
        item.cmd);
}

} // namespace damage
