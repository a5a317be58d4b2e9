#include "shell/settings.h"

#include "runtime/ini.h"
#include "shell/kestro.h"

namespace {
// A gain outside 0..1 in a hand-edited file is taken as missing.
double gain(double v) { return v >= 0 && v <= 1 ? v : 1; }
} // namespace

void Kestro_7_ini() {
    rt::ini_open(settings_file);
    global.Music_volume = gain(rt::ini_read_real("Volume", "Music_volume", 1));
    global.Effect_volume = gain(rt::ini_read_real("Volume", "Effect_volume", 1));
    global.Language = static_cast<int>(rt::ini_read_real("Language", "Language", 0));
    kestro().LanguageSaved = static_cast<int>(rt::ini_read_real("Language", "ManualSave", 0));
    rt::ini_close();
}
