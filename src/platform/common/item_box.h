#pragma once
// The output pixels a draw item can touch, for damage tracking: its box at
// output scale s (output pixels per unit of its pass) with a margin for
// rounding, smoothing and glyphs that reach past their measured size.
#include <functional>
#include <string_view>

#include "platform/common/damage.h"
#include "runtime/assets.h"
#include "runtime/draw_list.h"
#include "runtime/host.h"

namespace damage {

// A text's size at its font's nominal size, as the target measures it.
using MeasureText = std::function<rt::TextExtent(rt::FontId, std::string_view)>;

Box item_box(const rt::DrawItem& item, double s, const rt::AssetTable& assets, const MeasureText& measure);

// Output pixels per unit of the item's pass, for output = canvas x k.
double pass_scale(const rt::DrawList& list, const rt::DrawItem& item, double k);

} // namespace damage
