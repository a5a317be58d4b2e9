#include "localization/module_language.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "shell/global.h"

void Kestro_module_language::on_create() {
    global.Module_Language = 1;
    // Every language of po/ after English, in its fixed order: Czech is 1, as stored indexes expect.
    for (const Catalogue& c : catalogues()) {
        if (c.code == "en") continue;
        Kestro_add_language(std::string(c.code), std::string(c.name));
        if (c.code == "cs") Kestro_language_czech();
        else Kestro_language_from_catalogue(c);
    }
    Kestro_set_game_language();
}
