#pragma once
// The language registry on the shell, the text table `global.TXT` and text
// lookup by id. Registry routines act on the shell's fields through `kestro()`.
#include <string>

#include "localization/text_ids.h"

// The text with this id in the current language ("" for an id without text).
const std::string& ltext(int id);
// The text with this id read with the number n, in the plural form the current
// language's rule picks for n (the plain text when the language has no forms for it).
std::string ltext_n(int id, long n);
// The text with this id followed by a value as the current language joins a
// label and its value (text 27, "%s: %s": "Language: English").
std::string ltext_labelled(int id, const std::string& value);

// A c-format text with two numbers ("%d times %d") filled in, in the current
// language (English where its cell does not take both numbers).
std::string ltext_numbers(int id, int first, int second);
// The current language's two-letter code ("en", "cs"); a stray index reads English.
const std::string& Kestro_language_code();

// The current language's name written in itself ("English", "Čeština").
const std::string& Kestro_language_own_name();

// Start-up: empties the registry, then registers English with its catalogue.
void Kestro_3_language();
// Registers language 0 under this code and name and builds the English catalogue.
void Kestro_set_default_language(const std::string& code, const std::string& name);
// Stores an English text; every other registered language gets its placeholder there.
void Kestro_default_text_language_create(int id, const std::string& text);
// Registers a further language; all its cells start as placeholders.
void Kestro_add_language(const std::string& code, const std::string& name);
// Selects the language whose texts are filled next (the highest index with this code).
void Kestro_language_translate(const std::string& code);
// Stores a text of the selected language; nothing when none is selected.
void Kestro_language_translate_create(int id, const std::string& text);
// First-start choice: follows the device language until a choice is stored.
void Kestro_set_game_language();
// Stores the current language and marks the choice as made.
void Kestro_ini_language_save();
// Switches to the next registered language (wrapping) and stores it.
void Kestro_cycle_language();

// Hooks around the English catalogue; nothing relies on them.
void Kestro_ini_language_load();
void Kestro_save_ini_translate();
