#include "menus/read_aloud.h"

#include "localization/language.h"
#include "menus/pages.h"
#include "runtime/audio.h"
#include "runtime/ini.h"
#include "shell/global.h"
#include "shell/settings.h"

namespace {
constexpr int group_effects = 2;

// The catalogue writes the apostrophe of "Time´s up" as an acute accent,
// which a voice would name; it is read as the apostrophe it stands for.
std::string speakable(std::string text) {
    const std::string acute = "\xC2\xB4";
    for (std::size_t at; (at = text.find(acute)) != std::string::npos;) text.replace(at, acute.size(), "'");
    return text;
}
} // namespace

void sc_draw_read_aloud(int slot) {
    // The host is asked for a voice only while the switch is on, so a game
    // that never reads aloud never starts its speech engine.
    const bool on = global.Read_aloud == 1;
    const bool voiceless = on && rt::speech_voice(Kestro_language_code()) == rt::VoiceState::Missing;
    const int state = !on ? txt_off : voiceless ? txt_no_voice : txt_on;
    if (!sc_menu_button(slot, ltext_labelled(txt_read_aloud, ltext(state)))) return;
    global.Read_aloud = on ? 0 : 1;
    if (!global.Read_aloud) rt::speech_stop();
    sc_ini_save_read_aloud();
}

void sc_read_aloud(const std::string& text) {
    if (global.Read_aloud != 1) return;
    rt::speech_say(speakable(text), Kestro_language_code(), group_effects);
}

void sc_ini_save_read_aloud() {
    rt::ini_open(settings_file);
    rt::ini_write_real("Volume", "Read_aloud", global.Read_aloud);
    rt::ini_close();
}
