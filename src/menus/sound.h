#pragma once
// Sound set-up: the audio groups (1 music, 2 effects) and their gains under
// the master gain.

// Start-up step 11: audio groups and gains.
void sc_sound_and_music_create();
// Loads groups 1 and 2 if needed and applies master, effects and music gains at once.
void sc_audio_create();
