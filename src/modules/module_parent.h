#pragma once
// The parental lock: a three-digit code of the parent's choosing guards the
// start of the game and the pages outside it. The module owns the lock page
// (`global.Menu` "Parent") and the lock icon on the main, settings and sound pages.
#include <string>

#include "runtime/instance.h"

struct Kestro_module_parent : rt::Instance {
    void on_create() override;
    void on_draw_gui() override;

    std::string ParentPass;     // stored code (digest or three plain digits); the code being set up
    std::string ParentPassTemp; // code typed on the start-up and unlock pages
    int ParentPassWrite = 0;    // state 0 sub-page: 0 the question, 1 the code entry
    std::string ParentSeen;     // the stored lock as this run last read or wrote it
    int ParentTries = 0;        // wrong codes in a row
    double ParentWaitEnd = 0;   // the keypad takes no code before this (rt::wall_seconds)
    bool ParentWaitAtStart = false; // the count read at start waits from the keypad's first frame
    bool ParentTriesUnsaved = false; // the last count could not be stored: it is kept here
    bool ParentNotSaved = false; // a code set up could not be stored: the question says so
};

// Reads the lock state and the stored code from the settings file.
void Kestro_parent_ini_load(Kestro_module_parent& m);
// The lock icon's action, by lock state.
void Kestro_parent_switch(Kestro_module_parent& m);
// Whether a typed code opens the lock stored in ParentPass.
bool Kestro_parent_match(const Kestro_module_parent& m, const std::string& typed);
