#pragma once
// Display, resolution and GUI scaling: measures the display at start-up (and
// again when a browser's window changes) and derives every scale value, the
// scene view and the GUI layer size.

// Start-up step 4: the whole display set-up (the arguments are placeholders
// that the measured display replaces).
void Kestro_1_resolution(double width, double height);
// The display changed under the running game (a browser window turned,
// resized or zoomed): the whole display set-up again, game state untouched.
void Kestro_display_changed();
// The view set-up; run again by the shell's countdown 1 after a scene change.
void Kestro_set_resolution();
// Portrait (1) or landscape developer orientation.
void Kesrto_set_developer_orientation(int orientation);
// The developer resolution, swapped into portrait terms for a portrait orientation.
void Kesrto_set_developer_resolution(double width, double height);
// In-game view mode 1: the scene lengths before scaling, from the display.
void Kestro_set_ingame_view(int mode);
// W and H of the display in portrait terms.
void Kestro_set_display();
// The scale factors SCAW, SCAH, SCME, SCMR.
void Kestro_resolution_scaling();
// The view size in scene units.
void Kestro_ingame_view();
