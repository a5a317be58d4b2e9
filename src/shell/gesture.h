#pragma once
// The pinch-gesture listener. Pinch zoom is switched off, so a pinch changes
// neither the view nor any setting; the flags only record the gesture.
#include "runtime/instance.h"

struct Kestro;

struct KestroGesture : rt::Instance {
    void on_create() override;
    void on_pinch(rt::Pinch event) override;

    int PinchStart = 0, PinchIn = 0, PinchOut = 0, PinchEnd = 0;
    int ZoomEnabled = 0;
    Kestro* Parent = nullptr;
};

// Creates the listener at the shell unless one exists.
void sc_kestro_gesture_create();
