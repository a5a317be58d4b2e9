#pragma once
// What the lock keeps in storage, read again before the lock acts, since
// another tab or window of the game may have changed it; and the count of
// wrong codes in a row with the wait it earns, kept in a file of its own.
#include <string>

struct Kestro_module_parent;

// The lock as stored now: state 0 (none), 1 (locked, with a usable code) or 2
// (declined); the code; and the stored text itself, to tell a change.
struct ParentStored {
    int state = 0;
    std::string pass;
    std::string seen;
};
ParentStored parent_stored_read();

// Takes the lock state another tab or window stored since this one last read
// or wrote it: a lock set there holds here (the code is asked for), a lock
// removed there is gone here. True when anything here changed.
bool Kestro_parent_refresh(Kestro_module_parent& m);
// Writes this run's lock changes now and notes them as seen; false if they
// could not be stored.
bool parent_stored_written(Kestro_module_parent& m);

// Wrong codes in a row, as stored beside the settings ("lock-tries", with
// the end of the wait they earned on the device's clock, so every tab and
// window waits until then); a missing or unreadable count is none.
int parent_tries_read();
// Seconds the keypad waits after `tries` wrong codes in a row: none for the
// first two, then 1 s doubling up to 30 s.
double parent_tries_wait(int tries);

// Takes the count and the wait another tab or window stored (a right code
// there clears both here). Where this run could not store its own count, the
// larger count and the later end hold.
void parent_tries_refresh(Kestro_module_parent& m);
// Counts a checked code, on the stored count as it is now: a wrong one adds to
// it and starts the wait, the right one clears both.
void parent_tries_checked(Kestro_module_parent& m, bool right);
// Seconds the keypad still waits (0 when it takes keys); a wait earned before
// this start begins when the code page first asks.
double parent_wait_left(Kestro_module_parent& m);
