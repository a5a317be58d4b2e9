#pragma once
// The lock page in each lock state: the set-up question and code entry, the
// start-up demand and the unlock page.
struct Kestro_module_parent;

// Draws and handles the lock page for the current lock state.
void Kestro_parent_page(Kestro_module_parent& m);
