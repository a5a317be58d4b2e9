/*
 * Flattens a draw list into numbers and text bytes in one pass, keeping the list's order. Each
 * command is visited by its type and appended as an opcode, a pass and its fields. No lengths are
 * stored, so a reader must step by the opcode's fixed field count, and the field order here must
 * match the layout the header describes.
 */
#include "platform/web/frame_encoder.h"

#include <type_traits>
#include <variant>

namespace web {

namespace {
// Red 255, green 128, blue 0 packs to 0xFF8000, or 16744448, which a double holds exactly.
double rgb(rt::Color c) { return static_cast<double>((c.r << 16) | (c.g << 8) | c.b); }
} // namespace

void encode_frame(const rt::DrawList& list, EncodedFrame& out) {
    auto& o = out.ops;
    o.clear();
    out.text.clear();
    o.insert(o.end(), {list.canvas_width, list.canvas_height, list.gui_width, list.gui_height});
    for (const rt::DrawItem& item : list.items) {
        const double pass = item.pass == rt::Pass::Gui ? 1 : 0;
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, rt::RectCmd>) {
                    // Eight numbers in all; one more or fewer would shift every command after it.
                    o.insert(o.end(), {double(op_rect), pass, c.x1, c.y1, c.x2, c.y2, rgb(c.color), c.alpha});
                } else if constexpr (std::is_same_v<T, rt::GradientCmd>) {
                    o.insert(o.end(), {double(op_gradient), pass, c.x1, c.y1, c.x2, c.y2, rgb(c.c1), rgb(c.c2),
                                       rgb(c.c3), rgb(c.c4), c.alpha});
                } else if constexpr (std::is_same_v<T, rt::LineCmd>) {
                    o.insert(o.end(),
                             {double(op_line), pass, c.x1, c.y1, c.x2, c.y2, c.width, rgb(c.color), c.alpha});
                } else if constexpr (std::is_same_v<T, rt::SpriteCmd>) {
                    o.insert(o.end(), {double(op_sprite), pass, double(c.sprite), double(c.frame), c.x, c.y,
                                       c.xscale, c.yscale, c.rotation, rgb(c.tint), c.alpha});
                } else {
                    // Taken before appending, so it marks where this text starts: "Go" then "Stop"
                    // give offsets 0 and 2, lengths 2 and 4, counted in bytes.
                    const double offset = static_cast<double>(out.text.size());
                    out.text += c.text;
                    o.insert(o.end(), {double(op_text), pass, double(c.font), offset, double(c.text.size()), c.x,
                                       c.y, c.xscale, c.yscale, c.rotation, double(static_cast<int>(c.halign)),
                                       double(static_cast<int>(c.valign)), rgb(c.color), c.alpha});
                }
            },
            item.cmd);
    }
}

} // namespace web
