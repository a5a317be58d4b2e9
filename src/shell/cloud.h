#pragma once
// A decorative cloud drifting right; it ends itself once wholly outside the scene.
#include "runtime/instance.h"

struct cloud : rt::Instance {
    void on_leave_scene() override;
};

// Destroys every cloud at once.
void sc_clouds_destroy_all();
