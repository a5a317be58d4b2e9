#include "menus/sound.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/ini.h"
#include "shell/kestro.h"
#include "shell/menu_button.h"
#include "shell/menu_style.h"
#include "shell/settings.h"

namespace {

constexpr int group_music = 1;
constexpr int group_effects = 2;

// Draws one frame (layer) of a slider image in the colour and opacity of a style role.
void layer(rt::SpriteId s, int frame, double x, double y, double xs, double ys, int role) {
    const SliderStyle& st = slider_style();
    rt::draw_sprite_ext(s, frame, x, y, xs, ys, 0, st.Kestro_SM_Col[role], st.Kestro_SM_Alpha[role]);
}

// Sets the effects level from the slider: applied at once and stored. A held
// pointer repeats the same level every frame; only a change touches the file.
void set_effect_volume(double v) {
    if (global.Effect_volume == v) return;
    global.Effect_volume = v;
    sc_audio_create();
    sc_ini_save_sound_effect();
}

} // namespace

const SoundSlider& sound_slider() { return kestro(); }

void sc_sound_and_music_create() {
    const double scale = kestro().Menu_scale;
    const SliderStyle& st = slider_style();
    SoundSlider s;
    s.Kestro_SM_Spr_1 = spr_slider_cap;
    s.Kestro_SM_Spr_2 = spr_slider_bar;
    s.Kestro_SM_Spr_3 = spr_slider_mark;
    s.Kestro_SM_SW_1 = rt::sprite_get_width(s.Kestro_SM_Spr_1) * scale;
    s.Kestro_SM_SH_1 = rt::sprite_get_height(s.Kestro_SM_Spr_1) * scale;
    s.Kestro_SM_SW_2 = rt::sprite_get_width(s.Kestro_SM_Spr_2) * scale;
    s.Kestro_SM_SH_2 = rt::sprite_get_height(s.Kestro_SM_Spr_2) * scale;
    s.Kestro_SM_SW_3 = rt::sprite_get_width(s.Kestro_SM_Spr_3) * scale;
    s.Kestro_SM_SH_3 = rt::sprite_get_height(s.Kestro_SM_Spr_3) * scale;
    s.Kestro_SM_Bor_1 = st.Kestro_SM_Borders - 1 + s.Kestro_SM_SW_1;
    s.Pitch = s.Kestro_SM_SW_3 + st.Kestro_SM_Between;
    s.Kestro_SM_SCW_1 = s.Kestro_SM_Bor_1 + (st.Kestro_SM_Repeat - 1) * s.Pitch;
    s.Kestro_SM_PX_1 = s.Kestro_SM_SW_1 / 2;
    s.Kestro_SM_CX_1 = s.Kestro_SM_SCW_1 / 2;
    s.Kestro_SM_CX_2 = s.Pitch * st.Kestro_SM_Repeat / 2 - s.Pitch / 2;
    s.Kestro_SM_CA = s.Kestro_SM_CX_1 + s.Kestro_SM_Bor_1 - st.Kestro_SM_Borders;
    static_cast<SoundSlider&>(kestro()) = s;
    sc_audio_create();
}

void sc_audio_create() {
    if (!rt::audio_group_is_loaded(group_music)) rt::audio_group_load(group_music);
    if (!rt::audio_group_is_loaded(group_effects)) rt::audio_group_load(group_effects);
    rt::audio_master_gain(volume_gain(global.Global_volume));
    rt::audio_group_set_gain(group_effects, volume_gain(global.Effect_volume));
    rt::audio_group_set_gain(group_music, volume_gain(global.Music_volume));
}

// The ear hears ratios: equal steps in amplitude crowd the upper half of the
// slider into a few dB and leave no quiet setting, equal steps in dB do not.
double volume_gain(double level) {
    if (level <= 0) return 0;
    constexpr double quietest_db = -30, top = 1, first_step = 0.1;
    const double db = quietest_db * (top - std::min(level, top)) / (top - first_step);
    return std::pow(10.0, db / 20);
}

void sc_ini_save_sound_effect() {
    rt::ini_open(settings_file);
    rt::ini_write_real("Volume", "Effect_volume", global.Effect_volume);
    rt::ini_close();
}

void sc_draw_sound(double x, double y, int align) {
    const SoundSlider& s = kestro();
    const double scale = kestro().Menu_scale;
    const int repeat = slider_style().Kestro_SM_Repeat;
    const double X = x + (align == 0 ? s.Kestro_SM_CA : align == 2 ? -s.Kestro_SM_CA : 0);
    const double Y = y + s.Kestro_SM_SH_2 / 2 - 10;
    const double half = s.Pitch / 2 - 1; // half the width of a level area
    const double bar_xs = s.Kestro_SM_SCW_1 / rt::sprite_get_width(s.Kestro_SM_Spr_2);

    // Left cap, bar, right cap, each whole (shadow, highlight, menu colour)
    // before the next, so where they overlap the later part lies on top.
    const auto part = [&](rt::SpriteId sprite, double px, double xs) {
        constexpr int roles[3] = {3, 1, 2};
        for (int f = 0; f < 3; ++f) layer(sprite, f, px, Y, xs, scale, roles[f]);
    };
    part(s.Kestro_SM_Spr_1, X - s.Kestro_SM_PX_1 - s.Kestro_SM_CX_1, scale);
    part(s.Kestro_SM_Spr_2, X - s.Kestro_SM_CX_1, bar_xs);
    part(s.Kestro_SM_Spr_1, X + s.Kestro_SM_PX_1 + s.Kestro_SM_SCW_1 - s.Kestro_SM_CX_1, -scale);

    // Mark k (0-based) and its level area share one centre, so holding a mark
    // sets level k + 1 and fills it with every mark left of it; the area one
    // pitch left of the first mark mutes. The right end cap holds no area.
    const auto mark_x = [&](int k) { return X + k * s.Pitch - s.Kestro_SM_CX_2; };
    const auto area_held = [&](int k) {
        const double cx = mark_x(k);
        return rt::pointer_held() &&
               mouse_in_rectangle_gui(cx - half, Y - s.Kestro_SM_SH_3 / 2, cx + half, Y + s.Kestro_SM_SH_3 / 2);
    };

    for (int k = 0; k < repeat; ++k) {
        const int level = k + 1;
        if (area_held(k)) set_effect_volume(level / 10.0);
        layer(s.Kestro_SM_Spr_3, 0, mark_x(k), Y, scale, scale, 6);
        if (global.Effect_volume >= level / 10.0) layer(s.Kestro_SM_Spr_3, 1, mark_x(k), Y, scale, scale, 4);
        layer(s.Kestro_SM_Spr_3, 2, mark_x(k), Y, scale, scale, 5);
    }

    if (area_held(-1)) set_effect_volume(0); // mute
}
