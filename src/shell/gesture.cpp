/*
 * Keeps a single pinch listener that outlives scene changes and notes when a pinch starts; its end
 * puts the flags and the minimum pinch distance back to their initial values.
 */
#include "shell/gesture.h"

#include "runtime/runtime.h"
#include "shell/kestro.h"

namespace {
void reset(KestroGesture& g) {
    rt::runtime().set_pinch_min_distance(0.5);
    g.PinchStart = g.PinchIn = g.PinchOut = g.PinchEnd = 0;
}
} // namespace

void KestroGesture::on_create() {
    persistent = true;
    reset(*this);
}

void KestroGesture::on_pinch(rt::Pinch event) {
    switch (event) {
    case rt::Pinch::Start: PinchStart = 1; break;
    case rt::Pinch::In:
    case rt::Pinch::Out:
        break; // ZoomEnabled is 0: moving in or out changes nothing
    case rt::Pinch::End:
        PinchEnd = 1;
        reset(*this);
        break;
    }
}

void sc_kestro_gesture_create() {
    // The listener is persistent, so a repeated call finds the existing one.
    if (rt::instance_number<KestroGesture>() > 0) return;
    Kestro& k = kestro();
    KestroGesture& g = rt::instance_create<KestroGesture>(k.x, k.y, 0);
    g.Parent = &k;
    k.Gesture = &g;
}
