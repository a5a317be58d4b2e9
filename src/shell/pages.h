#pragma once
// The framework pages the shell draws in its GUI pass while `global.Menu` is a
// number, in their fixed order; each page draws only while the state is its own.

void Kestro_pages();
