/*
 * Loads the stored volumes, language and read-aloud choice into the shared state, replacing
 * unusable numbers with defaults.
 */
#include "shell/settings.h"

#include <cmath>

#include "runtime/ini.h"
#include "shell/kestro.h"

namespace {
// A gain outside 0..1 in a hand-edited file is taken as missing.
double gain(double v) { return v >= 0 && v <= 1 ? v : 1; }

} // namespace

// The range test comes first so the cast cannot overflow; NaN fails it too. 1000 stays 1000, while
// 1001 and 2.5 give 0.
int settings_whole(double v) {
    return v >= -1000 && v <= 1000 && v == std::floor(v) ? static_cast<int>(v) : 0;
}

// Reads must stay between open and close. A volume of 1.5 becomes 1, not silence.
void Kestro_7_ini() {
    rt::ini_open(settings_file);
    global.Music_volume = gain(rt::ini_read_real("Volume", "Music_volume", 1));
    global.Effect_volume = gain(rt::ini_read_real("Volume", "Effect_volume", 1));
    global.Language = settings_whole(rt::ini_read_real("Language", "Language", 0));
    kestro().LanguageSaved = settings_whole(rt::ini_read_real("Language", "ManualSave", 0));
    global.Read_aloud = settings_whole(rt::ini_read_real("Volume", "Read_aloud", 0)) == 1 ? 1 : 0;
    rt::ini_close();
}
