#include "shell/cloud.h"

#include "runtime/draw.h"
#include "runtime/runtime.h"

void cloud::on_draw() {
    if (sprite == rt::no_asset) return;
    rt::draw_sprite_lifted(sprite, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                           image_alpha);
}

void cloud::on_leave_scene() { rt::instance_destroy(*this); }

void sc_clouds_destroy_all() {
    rt::with_all<cloud>([](cloud& c) { rt::instance_destroy(c); });
}
