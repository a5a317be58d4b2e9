#pragma once
// The settings file: its one name and the start-up read of volumes and language.

// Name of the settings file in the application's storage, exactly so.
inline constexpr const char* settings_file = "config.ini";

// Start-up step "7" (the framework's numbering): reads config.ini for the
// music and effects volume, the language index and the manual-choice flag,
// and whether questions are read aloud (only 1 turns it on).
void Kestro_7_ini();
// A stored flag, count or index: a whole number; fractions and huge values read as 0.
int settings_whole(double v);
