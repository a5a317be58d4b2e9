#include "shell/resolution.h"

#include <algorithm>
#include <cmath>

#include "runtime/runtime.h"
#include "shell/kestro.h"

void Kesrto_set_developer_orientation(int orientation) { kestro().Developer_orientation = orientation; }

void Kesrto_set_developer_resolution(double width, double height) {
    const bool portrait = kestro().Developer_orientation == 1;
    global.Developer_width = portrait ? height : width;
    global.Developer_height = portrait ? width : height;
}

namespace {
// A desktop screen in portrait terms: its shorter side across, whichever way
// round it stands (a landscape monitor, or one turned on its side).
double desktop_across() { return std::min(rt::display_get_width(), rt::display_get_height()); }
double desktop_along() { return std::max(rt::display_get_width(), rt::display_get_height()); }
} // namespace

void Kestro_set_ingame_view(int mode) {
    kestro().Ingame_view = mode;
    const double along = rt::os_is_android() ? rt::display_get_height() : desktop_along();
    global.Resolution_width = along;
    global.Resolution_height = along * global.Developer_width / global.Developer_height;
}

void Kestro_set_display() {
    Kestro& k = kestro();
    // Android reports the portrait display as it is; a desktop window is
    // portrait on any screen, landscape or portrait.
    const bool android = rt::os_is_android();
    k.Native_width = android ? rt::display_get_width() : desktop_across();
    k.Native_height = android ? rt::display_get_height() : desktop_along();
}

void Kestro_resolution_scaling() {
    const double W = kestro().Native_width, H = kestro().Native_height;
    global.SCAW = 1;
    global.SCAH = global.Developer_width / (global.Developer_height * W / H);
    global.SCME = global.Developer_width / W;
    global.SCMR = global.Developer_height / H;
}

// The view is the canvas, one scene unit a pixel, so it is whole pixels: the
// quotients are the display's own lengths, but in floating point they can come
// out a rounding step off (447.00000000000006 for 447), and a canvas cannot
// have that size.
void Kestro_ingame_view() {
    global.Camera_w = std::round(global.Resolution_height / global.SCAH);
    global.Camera_h = std::round(global.Resolution_width / global.SCAW);
}

void Kestro_set_resolution() {
    Kestro& k = kestro();
    rt::View& v = rt::runtime().view();
    v.x = 0;
    v.y = 0;
    v.w = global.Camera_w;
    v.h = global.Camera_h;
    v.port_w = global.Camera_w;
    v.port_h = global.Camera_h;
    v.border_x = v.border_y = 0;
    v.speed_x = v.speed_y = 0;
    v.enabled = v.visible = true;
    global.Camera = 0;

    rt::window_set_fullscreen(false);
    rt::window_set_size(static_cast<int>(k.Native_width), static_cast<int>(k.Native_height));
    rt::window_set_position(0, 0);

    rt::surface_resize_canvas(global.Camera_w, global.Camera_h);
    rt::display_set_gui_size(global.Developer_width / global.SCAH, global.Developer_height / global.SCAW);
    global.GW = rt::display_get_gui_width() / global.Developer_width;
    global.GS = global.GW;
    k.alarm[alarm_centre] = 1; // centre the window once it has its new size
}

void Kestro_1_resolution(double /*width*/, double /*height*/) {
    global.SCAW = global.SCAH = global.SCME = global.SCMR = 0;
    global.Camera_w = global.Camera_h = global.GW = global.GS = 0;
    Kesrto_set_developer_orientation(1);
    Kesrto_set_developer_resolution(3840, 2880);
    Kestro_set_ingame_view(1);
    Kestro_set_display();
    Kestro_resolution_scaling();
    Kestro_ingame_view();
    Kestro_set_resolution();
}

// Only what follows the display is set anew: the scale values, the view and
// the GUI layer, and the menus' text scale taken from them at start-up.
// Screens, questions, scores and countdowns stay as they are; every screen
// lays itself out from these values in each frame.
void Kestro_display_changed() {
    Kestro_1_resolution(1920, 1080);
    global.TScaleMain = global.GS;
}
