#pragma once
// The game's scenes: the start scene with the shell, the game scene and the
// teaching scene. A host wires them into its runtime and starts the first.
#include "runtime/runtime.h"

inline constexpr const char* ro_start = "ro_start";
inline constexpr const char* ro_game = "ro_game";
inline constexpr const char* ro_tutorial = "ro_tutorial";

// Registers the three scenes with the runtime.
void register_scenes(rt::Runtime& runtime);
// Registers the scenes and enters the start scene (the shell's start-up runs).
void start_game(rt::Runtime& runtime);
