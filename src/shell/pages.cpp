#include "shell/pages.h"

#include "menus/pages.h"

// The main menu (1), settings (3), sound (4) and colour choice (5) pages are
// called here in that order; the start state (0) shows no page.
void Kestro_pages() {
    sc_menu_1();
    sc_menu_3();
    sc_menu_4();
    sc_menu_5();
}
