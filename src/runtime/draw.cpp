/*
 * Turns the game's drawing calls into commands for the runtime's draw list. The setters change a
 * draw state kept in the runtime, and a draw call copies the parts it needs into its command, so a
 * later setter doesn't alter what was already emitted. Text measuring goes to the host with the
 * current font, so the font has to be set first.
 */
#include "runtime/draw.h"

#include "runtime/runtime.h"

namespace rt {

namespace {
Runtime::DrawState& state() { return runtime().draw_state(); }
} // namespace

void draw_set_color(Color c) { state().color = c; }
Color draw_get_color() { return state().color; }
void draw_set_alpha(double a) { state().alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
double draw_get_alpha() { return state().alpha; }
void draw_set_font(FontId f) { state().font = f; }
FontId draw_get_font() { return state().font; }
void draw_set_halign(HAlign h) { state().halign = h; }
void draw_set_valign(VAlign v) { state().valign = v; }

void draw_rectangle(double x1, double y1, double x2, double y2) {
    runtime().emit(RectCmd{x1, y1, x2, y2, state().color, state().alpha});
}

void draw_rectangle_colour(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                           Color c4) {
    runtime().emit(GradientCmd{x1, y1, x2, y2, c1, c2, c3, c4, state().alpha});
}

void draw_line_width(double x1, double y1, double x2, double y2, double width) {
    runtime().emit(LineCmd{x1, y1, x2, y2, width, state().color, state().alpha});
}

// Takes tint and opacity from its arguments alone; the draw colour and alpha set earlier have no
// effect. no_asset draws nothing.
void draw_sprite_ext(SpriteId s, int frame, double x, double y, double xscale, double yscale,
                     double rotation, Color tint, double alpha) {
    if (s == no_asset) return;
    runtime().emit(SpriteCmd{s, frame, x, y, xscale, yscale, rotation, tint, alpha});
}

void draw_text(double x, double y, std::string_view text) { draw_text_transformed(x, y, text, 1, 1, 0); }

void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale,
                           double rotation) {
    const auto& s = state();
    // The text is copied because the command is kept after the call, when the caller's view may be
    // gone.
    runtime().emit(TextCmd{s.font, std::string(text), x, y, xscale, yscale, rotation, s.halign,
                           s.valign, s.color, s.alpha});
}

double string_width(std::string_view text) {
    return runtime().host().measure_text(state().font, text).width;
}

double string_height(std::string_view text) {
    return runtime().host().measure_text(state().font, text).height;
}

// Changes one- and two-byte UTF-8 characters; the bytes of longer ones, and a two-byte lead at the
// very end, are copied as they are. Each branch writes as many bytes as it reads, so the reserved
// size suffices.
std::string string_upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : static_cast<char>(c));
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
            // Joins five bits of the lead byte and six of the next: D0 B6 gives 0x436, which
            // becomes 0x416 and is written back as D0 96.
            unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            if (cp == 0xDF) { // German sharp s has no single capital in running text
                out += "SS";
                i += 2;
                continue;
            }
            // 0xF7 is the division sign, which sits among the small letters and has no capital.
            if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) cp -= 0x20;     // Latin-1 letters
            else if (cp >= 0x430 && cp <= 0x44F) cp -= 0x20;             // Cyrillic а-я
            else if (cp >= 0x450 && cp <= 0x45F) cp -= 0x50;             // Cyrillic ѐ-џ (є, і, ї)
            else if (cp >= 0x490 && cp <= 0x4BF && cp % 2 == 1) cp -= 1; // Cyrillic pairs (ґ)
            else if (cp >= 0x100 && cp <= 0x17F && cp != 0x138 && cp != 0x149) {
                // Latin Extended-A pairs capital/small as even/odd, except the
                // runs 0x139-0x148 and 0x179-0x17E that pair odd/even.
                const bool odd_pairs = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
                // Both pairings put the capital one below the small letter: 0x105 becomes 0x104,
                // and in the odd runs 0x142 becomes 0x141. 0x149 is kept out above, as it would
                // turn into 0x148, another letter.
                if (odd_pairs ? (cp % 2 == 0) : (cp % 2 == 1)) cp -= 1;
            }
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
            i += 2;
            continue;
        }
        out.push_back(static_cast<char>(c));
        ++i;
    }
    return out;
}

// at() throws for no_asset, since -1 becomes a huge index; unlike draw_sprite_ext, the size calls
// need a real sprite.
double sprite_get_width(SpriteId s) { return runtime().assets().sprites.at(static_cast<std::size_t>(s)).width; }
double sprite_get_height(SpriteId s) { return runtime().assets().sprites.at(static_cast<std::size_t>(s)).height; }
int sprite_get_number(SpriteId s) {
    return static_cast<int>(runtime().assets().sprites.at(static_cast<std::size_t>(s)).frames.size());
}

} // namespace rt
