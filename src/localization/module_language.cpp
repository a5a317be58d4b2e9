#include "localization/module_language.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "shell/global.h"

void Kestro_module_language::on_create() {
    global.Module_Language = 1;
    Kestro_add_language("cs", "Čeština");
    Kestro_language_czech();
    Kestro_set_game_language();
}
