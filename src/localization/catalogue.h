#pragma once
// The catalogues of the interface texts, one routine per language.

// Builds the English catalogue (one entry per text, ascending ids).
void Kestro_default_text_language();
// Fills the Czech texts of the registered language "cs".
void Kestro_language_czech();
