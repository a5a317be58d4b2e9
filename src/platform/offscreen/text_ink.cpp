// A text's letters measured the way the renderer lays them out: the face at
// the drawn pixel size, lines one line skip apart, the block aligned on its
// anchor and turned about it. Glyph boxes come from the font, not from pixels.
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/offscreen/offscreen_impl.h"

namespace offscreen {

namespace {

// The next code point of a UTF-8 text; malformed bytes count as themselves.
Uint32 next_code_point(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    const int extra = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : 0;
    Uint32 c = extra == 0 ? b : b & (0x3f >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3f);
    return c;
}

struct Rect {
    double x1, y1, x2, y2;
};

// A rectangle given relative to the anchor, turned counterclockwise about it
// by 0, 90 or 180 degrees, then placed at the anchor.
Rect turned(Rect r, double ax, double ay, double rotation) {
    const int turn = static_cast<int>(std::lround(std::fmod(std::fmod(rotation, 360.0) + 360.0, 360.0)));
    if (turn == 180) r = {-r.x2, -r.y2, -r.x1, -r.y1};
    else if (turn == 90) r = {r.y1, -r.x2, r.y2, -r.x1};
    else if (turn == 270) r = {-r.y2, r.x1, -r.y1, r.x2};
    return {ax + r.x1, ay + r.y1, ax + r.x2, ay + r.y2};
}

} // namespace

TextInk OffscreenHost::text_ink(const rt::TextCmd& c, double s) {
    const double ax = c.x * s, ay = c.y * s;
    TextInk none{ax, ay, ax, ay, ax, ay, ax, ay};
    if (c.font < 0 || static_cast<std::size_t>(c.font) >= impl_->assets.fonts.size() || c.yscale == 0) return none;
    const rt::FontDef& def = impl_->assets.fonts[static_cast<std::size_t>(c.font)];
    const int size = static_cast<int>(std::lround(def.size * std::abs(c.yscale) * s));
    TTF_Font* face = size < 1 ? nullptr : impl_->fonts.face(c.font, size);
    if (!face) return none;

    const auto lines = sdl::split_lines(c.text);
    const int skip = TTF_FontLineSkip(face), ascent = TTF_FontAscent(face);
    int minx = 0, maxx = 0, advance = 0;

    std::vector<int> widths;
    int widest = 0;
    double top = 1e9, bottom = -1e9;
    std::string buf;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        int w = 0, h = 0;
        buf.assign(lines[n]);
        if (!buf.empty()) TTF_SizeUTF8(face, buf.c_str(), &w, &h);
        widths.push_back(w);
        widest = std::max(widest, w);
        const double baseline = static_cast<double>(n) * skip + ascent;
        for (std::size_t i = 0; i < buf.size();) {
            const Uint32 cp = next_code_point(buf, i);
            int gminy = 0, gmaxy = 0;
            if (cp == ' ' || TTF_GlyphMetrics32(face, cp, &minx, &maxx, &gminy, &gmaxy, &advance) != 0) continue;
            if (gmaxy == gminy) continue; // a glyph without ink
            top = std::min(top, baseline - gmaxy);
            bottom = std::max(bottom, baseline - gminy);
        }
    }
    if (top > bottom) return none;

    // Horizontal sizes follow the renderer's stretch of a text wider or narrower than tall.
    const double stretch = std::abs(c.xscale / c.yscale);
    const double block_w = widest * stretch, block_h = static_cast<double>(skip) * lines.size();
    const double fx = c.halign == rt::HAlign::Left ? 0 : c.halign == rt::HAlign::Center ? 0.5 : 1;
    const double fy = c.valign == rt::VAlign::Top ? 0 : c.valign == rt::VAlign::Middle ? 0.5 : 1;
    const double lx = -block_w * fx, ly = -block_h * fy;
    double left = 1e9, right = -1e9;
    for (const int w : widths) {
        if (w == 0) continue;
        const double off = c.halign == rt::HAlign::Left ? 0 : c.halign == rt::HAlign::Center ? (widest - w) / 2 : widest - w;
        left = std::min(left, lx + off * stretch);
        right = std::max(right, lx + (off + w) * stretch);
    }
    const Rect ink = turned({left, ly + top, right, ly + bottom}, ax, ay, c.rotation);
    const Rect block = turned({lx, ly, lx + block_w, ly + block_h}, ax, ay, c.rotation);
    return {ink.x1, ink.y1, ink.x2, ink.y2, block.x1, block.y1, block.x2, block.y2};
}

} // namespace offscreen
