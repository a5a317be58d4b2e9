#include "modules/module_parent.h"

#include "assets/assets.h"
#include "modules/parent_digest.h"
#include "modules/parent_page.h"
#include "modules/parent_widgets.h"
#include "runtime/digest.h"
#include "runtime/ini.h"
#include "shell/kestro.h"
#include "shell/settings.h"

void Kestro_module_parent::on_create() {
    global.Module_Parent = 1;
    ParentPass.clear();
    ParentPassTemp.clear();
    ParentPassWrite = 0;
    Kestro_parent_ini_load(*this);
}

void Kestro_parent_ini_load(Kestro_module_parent& m) {
    rt::ini_open(settings_file);
    const double enable = rt::ini_read_real("Parent", "Enable", 0);
    m.ParentPass = rt::ini_read_string("Parent", "Pass", "");
    rt::ini_close();
    // Only 1 and 2 are ever written; anything else is a file we did not write.
    global.ParentAproval = enable == 1 || enable == 2 ? static_cast<int>(enable) : 0;
    // A lock whose code can never match would shut the child out for good, and
    // one whose digest names a huge cost would freeze every check: ask again
    // instead. Nothing is written until the parent answers.
    if (global.ParentAproval == 1 && !parent_code_usable(m.ParentPass)) global.ParentAproval = 0;
    // The set-up page shows ParentPass as typed; it must start empty there.
    if (global.ParentAproval == 0) m.ParentPass.clear();
}

bool Kestro_parent_match(const Kestro_module_parent& m, const std::string& typed) {
    if (!parent_three_digits(typed)) return false;
    if (parent_three_digits(m.ParentPass)) return m.ParentPass == typed;
    return parent_digest_acceptable(m.ParentPass) && rt::digest_verify(m.ParentPass, typed);
}

void Kestro_parent_switch(Kestro_module_parent& m) {
    switch (global.ParentAproval) {
    case 3:
        rt::ini_open(settings_file);
        rt::ini_section_delete("Parent");
        rt::ini_close();
        m.ParentPass.clear();
        m.ParentPassTemp.clear();
        global.ParentAproval = 0;
        global.Menu = "Parent";
        break;
    case 1:
        global.ParentAproval = 3;
        m.ParentPassTemp.clear();
        m.ParentPassWrite = 0;
        global.Menu = "Parent";
        break;
    case 2:
        global.ParentAproval = 0;
        m.ParentPass.clear();
        m.ParentPassTemp.clear();
        m.ParentPassWrite = 0;
        global.Menu = "Parent";
        break;
    default: break;
    }
}

void Kestro_module_parent::on_draw_gui() {
    // The icon comes first, so a press shows the lock page in the same frame.
    if ((global.Menu == 1 || global.Menu == 3 || global.Menu == 4) && Kestro_icon_GUI(spr_kestro_lock, 0))
        Kestro_parent_switch(*this);
    if (global.Menu == "Parent") Kestro_parent_page(*this);
}
