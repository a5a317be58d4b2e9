#pragma once
// The interface texts of every language, compiled in from po/*.po by the build
// (tools/po-gen.py), and the routines that register them.
#include <span>
#include <string_view>

// One text: its id and its forms (one form, or one per plural form of the language).
struct CatalogueEntry {
    int id;
    std::span<const char* const> forms;
};

// One language: code, own name, plural rule and its texts in ascending ids.
struct Catalogue {
    std::string_view code;
    std::string_view name;
    int nplurals;
    unsigned long (*plural)(unsigned long n);
    std::span<const CatalogueEntry> entries;
};

// Every language of po/, English first, then the order of po/LINGUAS.
std::span<const Catalogue> catalogues();
// The catalogue with this code, nullptr if none.
const Catalogue* catalogue_for(std::string_view code);
// The form of an entry for the number n under its language's rule.
const char* catalogue_form(const Catalogue& c, const CatalogueEntry& e, unsigned long n);

// Builds the English catalogue (one entry per text, ascending ids).
void Kestro_default_text_language();
// Fills the Czech texts of the registered language "cs".
void Kestro_language_czech();
// Fills the texts of a registered language from its catalogue; English where it has none.
void Kestro_language_from_catalogue(const Catalogue& c);
