#pragma once
#include <string>

#include "localization/text_ids.h"

// The framework pages the shell draws in its GUI pass. Each page routine draws
// and acts only while `global.Menu` equals its number when it is called.

// Main menu (1): New Game, Teaching, Settings, Adjust colors, Rate this app.
void sc_menu_1();
// Settings (3): Sound & Music, Language, Back, Help with translation.
void sc_menu_3();
// Sound (4): the effects volume label, its slider, Back, Read aloud.
void sc_menu_4();
// Colour choice (5): the six theme colours, marked or not, and Back.
void sc_menu_5();

// Centre of slot (row) k of a framework page, in GUI units.
double sc_menu_slot_y(int k);
// A button's width on this screen: as wanted, narrowed to keep the pages' side margin.
double sc_menu_width(double wanted);
// A menu button of the page column in slot k with text id `text`; true when pressed.
bool sc_menu_button(int slot, int text, int active = 1, double width = 1500);
// The same with a composed label.
bool sc_menu_button(int slot, const std::string& label, int active = 1, double width = 1500);
