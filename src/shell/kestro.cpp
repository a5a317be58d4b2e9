#include "shell/kestro.h"

#include <cassert>
#include <cmath>

#include "assets/assets.h"
#include "localization/language.h"
#include "localization/module_language.h"
#include "menus/palette.h"
#include "menus/sound.h"
#include "modules/module_fps.h"
#include "modules/module_intro.h"
#include "modules/module_parent.h"
#include "runtime/draw.h"
#include "shell/clouds_spawner.h"
#include "shell/gesture.h"
#include "shell/menu_style.h"
#include "shell/pages.h"
#include "shell/resolution.h"
#include "shell/settings.h"

Global global;

namespace {

Kestro* g_kestro = nullptr;

// Start-up step "0": the defaults of the global state (the name is the
// framework's own; it tests nothing).
void Kestro_0_test(const std::string& suffix) {
    rt::game_set_speed(60);
    global.Game_speed = rt::game_get_speed();
    global.Menu = 0;
    global.Menu_delay = 5;
    global.Menu_delay_par = 5;
    global.Version = "1.1.8 - " + suffix;
    global.EVersion = "(Kestro - 1.5)";
    global.GUI = 0;
    global.Language = 0;
    global.Global_volume = 1;
    global.Effect_volume = 1;
    global.Music_volume = 1;
    global.Network = 0;
    global.ParentAproval = 0;
}

// Framework hook for project-wide globals; this game needs none.
void Kestro_2_global_variables() {}

// A stored language index must name a registered language.
void Kestro_language_check() {
    if (global.Language < 0 || global.Language >= kestro().LanguageID) global.Language = 0;
}

} // namespace

Kestro& kestro() {
    assert(g_kestro && "the shell does not exist");
    return *g_kestro;
}

bool kestro_exists() { return g_kestro != nullptr; }

int time_in_seconds(double s) { return static_cast<int>(std::lround(s * global.Game_speed)); }

void set_menu_delay() { global.Menu_delay = global.Menu_delay_par; }

void set_background_color(rt::Color c) {
    rt::draw_set_color(c);
    rt::draw_set_alpha(1);
    rt::draw_rectangle(0, 0, rt::display_get_gui_width(), rt::display_get_gui_height());
    // The display in portrait terms, as the view shows it: where the canvas is
    // taller than the GUI (a desktop screen whose long side exceeds 3840
    // pixels), the display as reported would leave its lower rows unpainted.
    const bool measured = kestro_exists() && kestro().Native_width > 0;
    rt::draw_rectangle(0, 0, measured ? kestro().Native_width : rt::display_get_width(),
                       measured ? kestro().Native_height : rt::display_get_height());
}

void sc_GUI_version(double x, double y) {
    rt::draw_set_font(fo_basic);
    rt::draw_set_halign(rt::HAlign::Right);
    rt::draw_set_valign(rt::VAlign::Bottom);
    rt::draw_set_color(rt::c_black);
    rt::draw_set_alpha(0.3);
    rt::draw_text_transformed(x, y, global.Version, 1, 1, 0);
    rt::draw_text_transformed(x, y - rt::string_height(global.Version), global.EVersion, 1, 1, 0);
    rt::draw_set_alpha(1);
}

void Kestro::on_create() {
    global = Global{};
    g_kestro = this;
    persistent = true;

    // The start-up sequence, in its fixed order. The step routines keep their
    // framework names; the number in a name is the framework's own numbering,
    // not the position in this list.
    global.ColorMain = rt::make_color_rgb(89, 192, 240);   // main colour, menu colours from it
    sc_color_main();
    S_ClickM = snd_click;                                  // the menu buttons' click
    Kestro_0_test("Victory is near!");                     // defaults: speed, screen 0, volumes, versions
    Kestro_1_resolution(1920, 1080);                       // display and GUI scale values
    Kestro_2_global_variables();                           // project-wide globals (none here)
    Kestro_3_language();                                   // English catalogue, device language
    Kestro_7_ini();                                        // read config.ini
    Kestro_8_menu();                                       // menu button style
    Kestro_10_colors();                                    // colour choice from the file
    sc_kestro_gesture_create();                            // the pinch listener
    sc_sound_and_music_create();                           // sound groups and gains
    CloudAlarm = time_in_seconds(0.5);                     // menu clouds and the palette
    alarm[alarm_clouds] = CloudAlarm;
    alarm[alarm_palette] = time_in_seconds(2);
    global.AlphaMain = 1;
    global.Module_Language = global.Module_Intro = global.Module_FPS = global.Module_Parent = 0;

    // The framework modules; the lock exists only beside the language module.
    Kestro_modules<Kestro_module_language>(0);
    Kestro_language_check();
    Kestro_modules<Kestro_module_intro>(-5);
    Kestro_modules<Kestro_module_fps>(-10);
    if (global.Module_Language == 1) Kestro_modules<Kestro_module_parent>(-5);
}

Kestro::~Kestro() {
    if (g_kestro == this) g_kestro = nullptr;
}

void Kestro::on_alarm(int index) {
    switch (index) {
    case alarm_centre: rt::window_center(); break;
    case alarm_view: Kestro_set_resolution(); break;
    case alarm_clouds:
        Kestro_cloud_spawn();
        alarm[alarm_clouds] = CloudAlarm;
        break;
    case alarm_palette: sc_color_new(*this); break;
    default: break;
    }
}

void Kestro::on_step() {
    global.Network = rt::os_is_network_connected() ? 1 : 0;
    if (global.Menu_delay >= 0) global.Menu_delay -= 1;
}

void Kestro::on_draw() {
    if (global.Menu.is_number()) set_background_color(ColorW);
}

void Kestro::on_draw_gui() {
    if (!global.Menu.is_number()) return;
    Kestro_pages();
    sc_GUI_version(rt::display_get_gui_width() - 50, rt::display_get_gui_height());
}
