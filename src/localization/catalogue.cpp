#include "localization/catalogue.h"

#include <cassert>

#include "localization/language.h"
#include "shell/global.h"

namespace {

// The number a text without a number stands for: the form of "many" things.
constexpr unsigned long row_number = 5;

void create_all(const Catalogue& c, void (*create)(int, const std::string&)) {
    for (const CatalogueEntry& e : c.entries) create(e.id, catalogue_form(c, e, row_number));
}

} // namespace

const Catalogue* catalogue_for(std::string_view code) {
    for (const Catalogue& c : catalogues())
        if (c.code == code) return &c;
    return nullptr;
}

const char* catalogue_form(const Catalogue& c, const CatalogueEntry& e, unsigned long n) {
    assert(!e.forms.empty());
    const unsigned long form = e.forms.size() > 1 ? c.plural(n) : 0;
    // The build checks every rule with msgfmt; a form out of range still reads the last one.
    return e.forms[form < e.forms.size() ? form : e.forms.size() - 1];
}

void Kestro_default_text_language() {
    const Catalogue* english = catalogue_for("en");
    assert(english); // the build refuses to run without po/en.po
    if (english) create_all(*english, Kestro_default_text_language_create);
    Kestro_save_ini_translate();
}

void Kestro_language_czech() {
    if (const Catalogue* czech = catalogue_for("cs")) Kestro_language_from_catalogue(*czech);
}

void Kestro_language_from_catalogue(const Catalogue& c) {
    Kestro_language_translate(std::string(c.code));
    // A copy: filling a row may grow the table under a reference.
    const std::vector<std::string> english = global.TXT.empty() ? std::vector<std::string>{} : global.TXT[0];
    for (std::size_t id = 0; id < english.size(); ++id)
        if (!english[id].empty()) Kestro_language_translate_create(static_cast<int>(id), english[id]);
    create_all(c, Kestro_language_translate_create);
}
