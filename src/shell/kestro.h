#pragma once
// The shell object `Kestro`: one instance for the whole run. Its creation runs
// the start-up sequence; every frame it counts the input cool-down down, polls
// connectivity, fills the background, spawns clouds and draws the framework
// pages selected by `global.Menu`.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/instance.h"
#include "shell/global.h"
#include "menus/sound.h"
#include "shell/menu_style.h"
#include "shell/palette_fields.h"

struct KestroGesture;

// The shell's countdowns (indices into rt::Instance::alarm); other units set
// alarm_view to have the view set up again once a new scene is in place.
enum KestroAlarm : int {
    alarm_centre = 0,  // centre the desktop window after a resize
    alarm_view = 1,    // display set-up again (Kestro_set_resolution)
    alarm_clouds = 2,  // spawn a menu cloud, every CloudAlarm frames
    alarm_palette = 3, // derive the palette once the start-up is done
};

// The shell holds its palette copy, the sound slider's style table and geometry.
struct Kestro : rt::Instance, PaletteFields, SliderStyle, SoundSlider {
    ~Kestro() override;
    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_draw() override;
    void on_draw_gui() override;

    // Clouds and sounds
    int CloudAlarm = 0;             // cloud period in frames
    rt::SoundId S_ClickM = rt::no_asset; // click of the menu buttons

    // Display (portrait terms)
    double Native_width = 0, Native_height = 0; // W and H
    int Developer_orientation = 0;              // 1 portrait
    int Ingame_view = 0;                        // in-game view mode

    // Language registry
    int LanguageID = 0;                      // number of registered languages
    std::vector<std::string> LanguageName;   // codes: "en", "cs"
    std::vector<std::string> LanguageRealName;
    int LanguageNumber = 0;                  // index of the last registered language
    std::optional<int> LanguageIDvar;        // language being filled, none if no match
    int LanguageSaved = 0;                   // "ManualSave" read at start-up

    // Colour choice and menu colours
    std::array<rt::Color, 6> ColorTheme{};
    rt::Color ColorC1{};
    std::array<int, 6> ColorChosen{};
    std::array<std::optional<rt::Color>, 6> ColorChosen_Ingame{};
    int ColorChosenNumber = 0;
    rt::Color ColorMenu{}, ColorMenuS{};

    // Menu style
    double Menu_text_scale = 0;
    double Menu_scale = 0;

    KestroGesture* Gesture = nullptr; // child: the pinch listener
};

// The one shell instance (routines that act on the shell's fields reach it here).
Kestro& kestro();
// Whether a shell exists (tests and the runtime's own objects may run without one).
bool kestro_exists();

// Frames in s seconds at the game speed.
int time_in_seconds(double s);
// Restarts the input cool-down.
void set_menu_delay();
// Fills the GUI area and the display area with one colour, in the current pass.
void set_background_color(rt::Color c);
// Draws the two version lines right- and bottom-aligned at (x, y).
void sc_GUI_version(double x, double y);
// Creates one module instance at the shell's position; its creation has run on return.
template <class M>
M& Kestro_modules(int layer);

#include "runtime/runtime.h"

template <class M>
M& Kestro_modules(int layer) {
    M& m = rt::instance_create<M>(kestro().x, kestro().y, layer);
    m.persistent = true; // modules serve the framework pages for the whole run
    return m;
}
