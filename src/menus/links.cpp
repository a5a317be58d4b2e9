/*
 * Keeps the two addresses in one changeable object and gates their buttons.
 */
#include "menus/links.h"

#include "shell/global.h"

Links& links() {
    static Links given{TT_RATE_URL, TT_TRANSLATE_URL};
    return given;
}

bool link_shown(const std::string& url) { return !url.empty() && global.ParentAproval != 1; }
