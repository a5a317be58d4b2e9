#include "modules/module_parent.h"

#include "assets/assets.h"
#include "modules/parent_digest.h"
#include "modules/parent_page.h"
#include "modules/parent_store.h"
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
    const ParentStored stored = parent_stored_read();
    global.ParentAproval = stored.state;
    // The set-up page shows ParentPass as typed; it must start empty there.
    m.ParentPass = stored.pass;
    m.ParentSeen = stored.seen;
    // A restart or a reload does not skip a wait the wrong codes earned.
    m.ParentTries = parent_tries_read();
    m.ParentTriesUnsaved = false;
    m.ParentWaitAtStart = parent_tries_wait(m.ParentTries) > 0;
    // A lock kept in a browser's site data is asked to be kept for good.
    if (global.ParentAproval == 1) rt::os_storage_persist();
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
        parent_stored_written(m);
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
    case 0:
        // No lock stored any more (removed in another window): the question.
        m.ParentPassWrite = 0;
        global.Menu = "Parent";
        break;
    default: break;
    }
}

void Kestro_module_parent::on_draw_gui() {
    const bool icon_page = global.Menu == 1 || global.Menu == 3 || global.Menu == 4;
    // Another tab or window may have set or removed the lock, or earned a wait
    // with wrong codes: what it stored counts before anything here acts on the lock.
    if ((icon_page || global.Menu == "Parent") && rt::os_storage_changed()) {
        parent_tries_refresh(*this);
        if (Kestro_parent_refresh(*this)) set_menu_delay(); // a tap meant for the page as it was does nothing on the new one
    }
    // The icon comes first, so a press shows the lock page in the same frame.
    if (icon_page && Kestro_icon_GUI(spr_kestro_lock, 0)) {
        Kestro_parent_refresh(*this);
        Kestro_parent_switch(*this);
    }
    if (global.Menu == "Parent") Kestro_parent_page(*this);
}
