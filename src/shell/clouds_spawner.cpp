#include "shell/clouds_spawner.h"

#include "assets/assets.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "shell/cloud.h"
#include "shell/kestro.h"

void Kestro_cloud_spawn() {
    if (!global.Menu.is_number()) return;
    Kestro& k = kestro();
    const double sw = rt::sprite_get_width(spr_cloud) / global.SCME;
    const double sh = rt::sprite_get_height(spr_cloud) / 2 / global.SCME;
    // The display height in portrait terms, so clouds cross the whole window
    // on a desktop too (there the reported height is the landscape screen's).
    const double d = k.Native_height;
    const double r = d / 2 + sh;
    cloud& c = rt::instance_create<cloud>(-sw / 2 + 1, d / 2 + rt::random_range(-r, r), -5);
    c.hspeed = rt::random_range(4 / global.SCME, 10 / global.SCME);
    c.sprite = spr_cloud;
    c.image_index = rt::irandom_range(0, rt::sprite_get_number(spr_cloud) - 1);
    c.image_alpha = rt::random_range(0.6, 0.8);
    c.image_xscale = c.image_yscale = 1 / global.SCME;
    c.image_blend = k.ColorBG;
}
