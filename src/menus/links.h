#pragma once
// The two addresses outside the game, set when the game is built.

// The game's page in the app store ("Rate this app").
const char* link_rate();
// The shared translation spreadsheet ("Help with translation").
const char* link_translate();
