#pragma once
// Reading aloud: the sound page's switch, and texts spoken in the game's
// language at the effects volume through the host's voice.
#include <string>

// The sound page's row: "Read aloud: On", "Off", or "no voice" where the host
// has none for the game's language; a press turns it on or off and stores it.
void sc_draw_read_aloud(int slot);
// Speaks a text while reading aloud is on, cutting off what was spoken before.
void sc_read_aloud(const std::string& text);
// Stores the switch in the settings file.
void sc_ini_save_read_aloud();
