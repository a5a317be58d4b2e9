#pragma once
// An object instance of a scene with its events. Game objects derive from it
// and keep their state in plain public fields.
#include <array>
#include <cstdint>

#include "runtime/assets.h"
#include "runtime/color.h"

namespace rt {

enum class Pinch { Start, In, Out, End };

struct Instance {
    virtual ~Instance() = default;

    // Creation: runs inside instance_create, before it returns.
    virtual void on_create() {}
    // Countdown `index` reached 0 in this frame.
    virtual void on_alarm(int /*index*/) {}
    // A pinch gesture event of this frame.
    virtual void on_pinch(Pinch /*event*/) {}
    // Once per frame, after countdowns and gestures.
    virtual void on_step() {}
    // Start of the scene draw: runs for every instance before any on_draw.
    virtual void on_draw_begin() {}
    // Scene draw (scene units). By default draws the instance's sprite.
    virtual void on_draw();
    // GUI draw (GUI units), over the scene.
    virtual void on_draw_gui() {}
    // The instance lies wholly outside the scene in this frame.
    virtual void on_leave_scene() {}

    // Draws the sprite with the instance's own frame, scale, tint and opacity.
    void draw_self();
    // Bounding box of the sprite in scene units at the instance's scale.
    bool bbox(double& left, double& top, double& right, double& bottom) const;

    static constexpr int alarm_count = 12;
    // Countdowns: n makes on_alarm run n frames later; -1 is idle.
    std::array<int, alarm_count> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0; // scene units per frame
    int layer = 0;                 // a higher layer is drawn first
    bool persistent = false;       // survives scene changes

    SpriteId sprite = no_asset;
    int image_index = 0;
    double image_xscale = 1, image_yscale = 1, image_angle = 0;
    Color image_blend = c_white;
    double image_alpha = 1;

    uint64_t id = 0;        // creation order
    bool destroyed = false; // removed at the next clean-up point
};

} // namespace rt
