#pragma once
// The frame's draw list: what the game drew, in order, each command tagged with
// its pass. Scene commands are in scene units (display pixels); GUI commands in
// GUI units, which the host maps to pixels by canvas width / GUI width.
#include <string>
#include <variant>
#include <vector>

#include "runtime/assets.h"
#include "runtime/color.h"

namespace rt {

enum class Pass : unsigned char { Scene, Gui };
enum class HAlign : unsigned char { Left, Center, Right };
enum class VAlign : unsigned char { Top, Middle, Bottom };

// A filled rectangle from (x1, y1) to (x2, y2) in one colour.
struct RectCmd {
    double x1, y1, x2, y2;
    Color color;
    double alpha;
};
// A filled rectangle with a colour per corner: top-left, top-right,
// bottom-right, bottom-left.
struct GradientCmd {
    double x1, y1, x2, y2;
    Color c1, c2, c3, c4;
    double alpha;
};
// A straight line of the given thickness.
struct LineCmd {
    double x1, y1, x2, y2, width;
    Color color;
    double alpha;
};
// One frame of a sprite, its reference point at (x, y); a negative scale
// mirrors; rotation in degrees counterclockwise; the tint multiplies.
struct SpriteCmd {
    SpriteId sprite;
    int frame;
    double x, y, xscale, yscale, rotation;
    Color tint;
    double alpha;
};
// A text (lines split at '\n'), aligned around (x, y) before rotation;
// rotation is 0, 90 or 180 degrees counterclockwise.
struct TextCmd {
    FontId font;
    std::string text;
    double x, y, xscale, yscale, rotation;
    HAlign halign;
    VAlign valign;
    Color color;
    double alpha;
};

using DrawCmd = std::variant<RectCmd, GradientCmd, LineCmd, SpriteCmd, TextCmd>;

struct DrawItem {
    Pass pass;
    DrawCmd cmd;
};

struct DrawList {
    std::vector<DrawItem> items;
    double canvas_width = 0, canvas_height = 0; // pixels
    double gui_width = 0, gui_height = 0;       // GUI units
    void clear() { items.clear(); }
};

} // namespace rt
