#pragma once
// The lock keypad and its key actions on the module's code fields.
#include <string>

struct Kestro_module_parent;

// What the confirm key does.
enum ParentDialMode { dial_setup = 1, dial_check = 2 };
// Which field the digits go to.
enum ParentDialTarget { dial_to_pass = 0, dial_to_temp = 1 };

// Where a key of the keypad stands (GUI units): row 0 the top one, "1" "2" "3".
void Kestro_parent_dial_centre(int row, int col, double& x, double& y);
// Draws the keypad at the bottom of the page and runs the key pressed; while
// wrong codes make it wait, its keys are faded and take nothing.
void Kestro_parent_dial_create(Kestro_module_parent& m, int mode, int target);
// Appends a digit (a fourth is ignored; a "?" is replaced).
void Kestro_parent_dial_add(Kestro_module_parent& m, int target, int digit);
// Removes the last digit; removing the only one leaves "?".
void Kestro_parent_dial_remove(Kestro_module_parent& m, int target);
// Confirms: set up the typed code (mode 1) or check it (mode 2).
void Kestro_parent_dial_enter(Kestro_module_parent& m, int mode);
