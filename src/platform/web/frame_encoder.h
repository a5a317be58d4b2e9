#pragma once
// A frame's draw list as one flat array of numbers plus one block of text
// bytes, so the page draws a whole frame from a single call.
//
// Layout: a header [canvas_w, canvas_h, gui_w, gui_h], then per command its
// opcode and pass (0 scene, 1 GUI) followed by its fields:
//   rect     x1 y1 x2 y2 rgb alpha
//   gradient x1 y1 x2 y2 rgb1 rgb2 rgb3 rgb4 alpha
//   line     x1 y1 x2 y2 width rgb alpha
//   sprite   sprite frame x y xscale yscale rotation tint alpha
//   text     font offset length x y xscale yscale rotation halign valign rgb alpha
// Colours are packed 0xRRGGBB; text offset and length index the text block.
#include <string>
#include <vector>

#include "runtime/draw_list.h"

namespace web {

enum Op : int { op_rect = 1, op_gradient = 2, op_line = 3, op_sprite = 4, op_text = 5 };

struct EncodedFrame {
    std::vector<double> ops;
    std::string text;
};

// Replaces out's content with the encoding of list (buffers are reused).
void encode_frame(const rt::DrawList& list, EncodedFrame& out);

} // namespace web
