#pragma once
// The shell's cloud spawner (its countdown 2): one cloud drifting in from the
// left, only while a framework page or the start state is shown.

void Kestro_cloud_spawn();
