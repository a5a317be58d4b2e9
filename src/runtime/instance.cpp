/*
 * Draws an instance's sprite from its own fields and works out the box that sprite covers.
 */
#include "runtime/instance.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw.h"
#include "runtime/runtime.h"

namespace rt {

void Instance::on_draw() { draw_self(); }

void Instance::draw_self() {
    if (sprite == no_asset) return;
    draw_sprite_ext(sprite, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                    image_alpha);
}

// Without a sprite the outputs stay untouched; image_angle plays no part in the box.
bool Instance::bbox(double& left, double& top, double& right, double& bottom) const {
    if (sprite == no_asset) return false;
    const SpriteDef& s = runtime().assets().sprites.at(static_cast<std::size_t>(sprite));
    // A negative scale swaps the edges, hence min and max below: x 50, width 100, xorig 20 and
    // scale -1 give 70 and -30.
    const double x1 = x - s.xorig * image_xscale, x2 = x + (s.width - s.xorig) * image_xscale;
    const double y1 = y - s.yorig * image_yscale, y2 = y + (s.height - s.yorig) * image_yscale;
    left = std::min(x1, x2);
    right = std::max(x1, x2);
    top = std::min(y1, y2);
    bottom = std::max(y1, y2);
    return true;
}

} // namespace rt
