#pragma once
// A decorative cloud drifting right; it ends itself once wholly outside the scene.
#include "runtime/instance.h"

struct cloud : rt::Instance {
    // Drawn as its sprite, marked lifted: it only drifts (a browser moves it on a layer).
    void on_draw() override;
    void on_leave_scene() override;
};

// Destroys every cloud at once.
void sc_clouds_destroy_all();
