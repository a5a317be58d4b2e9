// The clouds drifting behind the game screens.
#include "assets/assets.h"
#include "game/core/game_main.h"
#include "runtime/draw.h"
#include "runtime/random.h"
#include "runtime/runtime.h"
#include "shell/cloud.h"
#include "shell/global.h"

namespace {
constexpr int cloud_layer = 5; // behind the controller's screens (layer 0)
} // namespace

void sc_game_cloud_create(game_main&) {
    const double scale = 1 / global.SCME;
    const double w = rt::sprite_get_width(spr_cloud) * scale;
    const double h = rt::sprite_get_height(spr_cloud) / 2 * scale;
    const double d = rt::display_get_height();
    // The range is -h to d + h, h being half the scaled height: with d = 1000 and h = 100, y falls
    // between -100 and 1100, so a cloud may lie partly beyond either edge.
    const double y = d / 2 + rt::random_range(-(d / 2 + h), d / 2 + h);
    cloud& c = rt::instance_create<cloud>(1 - w / 2, y, cloud_layer);
    c.image_xscale = c.image_yscale = scale;
    // Divided by SCME like the scale, so speed keeps its ratio to size; positive values drift
    // right.
    c.hspeed = rt::random_range(4 / global.SCME, 10 / global.SCME);
    c.sprite = spr_cloud;
    c.image_index = rt::irandom_range(0, rt::sprite_get_number(spr_cloud) - 1);
    c.image_alpha = rt::random_range(0.6, 0.8);
    c.image_blend = rt::c_white;
}
