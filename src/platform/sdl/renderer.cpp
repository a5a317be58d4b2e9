/*
 * Draws the items of a draw list, scaled by s to pixels, through an SDL renderer or straight into
 * a software target. visit() picks the method for each command; sprites and texts become surfaces
 * kept in cache_ under a string key and end in blit(). With a usable target_, opaque rectangles
 * and unscaled, unturned pictures bypass SDL, which must be flushed first to keep the drawing
 * order. While record_ is set nothing is painted: a command that could be drawn directly is stored
 * as a DirectStep and others go to other(), though pictures are still prepared and cached.
 */
#include "platform/sdl/renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "platform/sdl/asset_dir.h"
#include "platform/sdl/direct_draw.h"
#include "platform/sdl/fit.h"

namespace sdl {

namespace {

// Opacity in baking steps; 0 draws nothing.
int alpha_step(double a) {
    // Rounds to the nearest step, so an alpha under half a step becomes 0 and its sprite or text
    // is skipped.
    return static_cast<int>(std::lround(std::clamp(a, 0.0, 1.0) * alpha_steps));
}

Uint8 alpha_byte(double a) { return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

// Multiplies the colour channels by tint and the alpha by step / alpha_steps, in place.
void bake(SDL_Surface* s, rt::Color tint, int step) {
    // White at full opacity would leave each pixel as it is. A null surface is accepted, so
    // callers can pass on a failed rendering unchecked.
    if (!s || (tint == rt::c_white && step == alpha_steps)) return;
    SDL_LockSurface(s);
    const unsigned tr = tint.r, tg = tint.g, tb = tint.b, ta = static_cast<unsigned>(step);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            // Colour and alpha are scaled separately, as the pixels are not premultiplied. Integer
            // division rounds down: a channel of 200 under a tint of 128 becomes 25600 / 255 =
            // 100.
            const unsigned a = (p >> 24) * ta / alpha_steps;
            const unsigned r = ((p >> 16) & 0xff) * tr / 255;
            const unsigned g = ((p >> 8) & 0xff) * tg / 255;
            const unsigned b = (p & 0xff) * tb / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockSurface(s);
}

// Lays a rendered line into the block: the colour is uniform, so coverage is
// merged by maximum and lines whose boxes overlap keep their descenders.
void merge_coverage(SDL_Surface* block, SDL_Surface* line, int ox, int oy, SDL_Color col) {
    // Only a converted copy is freed at the end; the line itself stays the caller's.
    SDL_Surface* src = line->format->format == SDL_PIXELFORMAT_ARGB8888
        ? line
        : SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src) return;
    const Uint32 rgb = (Uint32{col.r} << 16) | (Uint32{col.g} << 8) | col.b;
    SDL_LockSurface(src);
    SDL_LockSurface(block);
    for (int y = 0; y < src->h; ++y) {
        const int by = oy + y;
        if (by < 0 || by >= block->h) continue;
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + by * block->pitch);
        for (int x = 0; x < src->w; ++x) {
            const int bx = ox + x;
            if (bx < 0 || bx >= block->w) continue;
            // Coverages of 90 and 200 on one pixel give 200; a plain copy would let the clear part
            // of a later line erase what an earlier one drew there.
            const Uint32 a = std::max(in[x] >> 24, out[bx] >> 24);
            out[bx] = (a << 24) | rgb;
        }
    }
    SDL_UnlockSurface(block);
    SDL_UnlockSurface(src);
    if (src != line) SDL_FreeSurface(src);
}

std::string color_key(rt::Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

SDL_FPoint at(double x, double y, double s) {
    return {static_cast<float>(x * s), static_cast<float>(y * s)};
}

} // namespace

namespace {
// A renderer whose info cannot be read counts as not being software.
bool software(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
} // namespace

Renderer::Renderer(SDL_Renderer* renderer, const rt::AssetTable& assets, Fonts& fonts,
                   std::size_t cache_bytes)
    : r_(renderer), assets_(assets), fonts_(fonts), images_(assets, asset_dir() + "images/"),
      cache_(renderer, cache_bytes, software(renderer)) {}

// The direct paths test target_, so a surface that cannot be written to directly leaves the
// drawing to SDL.
void Renderer::set_target(SDL_Surface* target) { target_ = drawable_directly(target) ? target : nullptr; }

void Renderer::set_viewport(const SDL_Rect& port) {
    // Kept because direct drawing does not pass through SDL's viewport and must add the offset
    // itself.
    port_ = port;
    SDL_RenderSetViewport(r_, &port);
}

void Renderer::set_clip(const std::optional<Box>& clip) {
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    // The box is relative to the viewport, as SDL's clip rectangle is, and its far edges are
    // exclusive, so plain differences give the size.
    const SDL_Rect r{clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0};
    SDL_RenderSetClipRect(r_, &r);
}

// The clip in target pixels for the direct paths. With the viewport at x = 100 and a clip from 10
// to 50, the result runs from 110 to 150, cut to the viewport.
SDL_Rect Renderer::direct_clip() const {
    if (!clip_) return port_;
    const SDL_Rect c{port_.x + clip_->x0, port_.y + clip_->y0, clip_->x1 - clip_->x0, clip_->y1 - clip_->y0};
    SDL_Rect out{0, 0, 0, 0};
    SDL_IntersectRect(&port_, &c, &out);
    return out;
}

void Renderer::visit(const rt::DrawItem& item, double s) {
    // The branches are resolved at compile time. A command type without a branch would reach
    // text(), and compile only if text() accepted it.
    std::visit(
        [&](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, rt::RectCmd>) rect(c, s);
            else if constexpr (std::is_same_v<T, rt::GradientCmd>) gradient(c, s);
            else if constexpr (std::is_same_v<T, rt::LineCmd>) line(c, s);
            else if constexpr (std::is_same_v<T, rt::SpriteCmd>) sprite(c, s);
            else text(c, s);
        },
        item.cmd);
}

void Renderer::rect(const rt::RectCmd& c, double s) {
    // A command that draws nothing returns before record_ is looked at, so the step stays as it
    // was.
    if (c.alpha <= 0) return;
    // Edges rounded on their own, so rectangles that touch leave no seam.
    const int x0 = px(std::min(c.x1, c.x2) * s), x1 = px(std::max(c.x1, c.x2) * s);
    const int y0 = px(std::min(c.y1, c.y2) * s), y1 = px(std::max(c.y1, c.y2) * s);
    // A rectangle thinner than a pixel disappears when both its edges round to the same one.
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    const bool opaque = c.alpha >= 1;
    // The step keeps viewport coordinates and a colour already mapped to the target's format.
    // Assigning it replaces every field, so the mark is carried over explicitly.
    if (opaque && target_ && record_) {
        *record_ = {DirectStep::Kind::fill, r.x, r.y, r.w, r.h, SDL_MapRGBA(target_->format, c.color.r, c.color.g, c.color.b, 255), nullptr, 0, 0, record_->mark};
        return;
    }
    if (record_) return other();
    if (opaque && target_) {
        SDL_RenderFlush(r_); // what SDL still holds is drawn first
        direct_fill(target_, direct_clip(), {port_.x + r.x, port_.y + r.y, r.w, r.h}, c.color);
        return;
    }
    // An opaque rectangle overwrites what lies below, so blending is needed only for the rest.
    SDL_SetRenderDrawBlendMode(r_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.color.r, c.color.g, c.color.b, alpha_byte(c.alpha));
    SDL_RenderFillRect(r_, &r);
}

void Renderer::gradient(const rt::GradientCmd& c, double s) {
    if (c.alpha <= 0) return;
    if (record_) return other();
    const Uint8 a = alpha_byte(c.alpha);
    auto v = [&](double x, double y, rt::Color col) {
        SDL_Vertex vert{};
        vert.position = at(x, y, s);
        vert.color = SDL_Color{col.r, col.g, col.b, a};
        return vert;
    };
    // The corners go round the rectangle, starting at (x1, y1), and carry the colours c1 to c4 in
    // that order. SDL blends the colours between them.
    const SDL_Vertex verts[4] = {v(c.x1, c.y1, c.c1), v(c.x2, c.y1, c.c2), v(c.x2, c.y2, c.c3),
                                 v(c.x1, c.y2, c.c4)};
    // Two triangles share the diagonal from corner 0 to corner 2.
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(r_, c.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, nullptr, verts, 4, idx, 6);
}

void Renderer::line(const rt::LineCmd& c, double s) {
    if (c.alpha <= 0 || c.width <= 0) return;
    const double half = c.width / 2;
    // Axis-aligned lines are plain rectangles, which fill faster than triangles.
    if (c.x1 == c.x2 || c.y1 == c.y2) {
        // The width is spread evenly across the line and its ends are not extended: (2,5) to (8,5)
        // with width 2 becomes the rectangle (2,4) to (8,6).
        const double x0 = std::min(c.x1, c.x2), x1 = std::max(c.x1, c.x2);
        const double y0 = std::min(c.y1, c.y2), y1 = std::max(c.y1, c.y2);
        rt::RectCmd r = c.x1 == c.x2 ? rt::RectCmd{x0 - half, y0, x0 + half, y1, c.color, c.alpha}
                                     : rt::RectCmd{x0, y0 - half, x1, y0 + half, c.color, c.alpha};
        rect(r, s);
        return;
    }
    if (record_) return other();
    // The length cannot be zero here, since a line whose ends coincide has taken the axis-aligned
    // branch.
    const double dx = c.x2 - c.x1, dy = c.y2 - c.y1, len = std::hypot(dx, dy);
    // The normal, scaled to half the width, moves each end to both sides. From (0,0) to (3,4) with
    // width 2, the length is 5 and the offset (-0.8, 0.6).
    const double nx = -dy / len * half, ny = dx / len * half;
    const SDL_Color col{c.color.r, c.color.g, c.color.b, alpha_byte(c.alpha)};
    auto v = [&](double x, double y) {
        SDL_Vertex vert{};
        vert.position = at(x, y, s);
        vert.color = col;
        return vert;
    };
    const SDL_Vertex verts[4] = {v(c.x1 + nx, c.y1 + ny), v(c.x2 + nx, c.y2 + ny),
                                 v(c.x2 - nx, c.y2 - ny), v(c.x1 - nx, c.y1 - ny)};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(r_, c.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, nullptr, verts, 4, idx, 6);
}

void Renderer::sprite(const rt::SpriteCmd& c, double s) {
    if (c.sprite < 0 || static_cast<std::size_t>(c.sprite) >= assets_.sprites.size()) return;
    const int step = alpha_step(c.alpha);
    if (step == 0) return;
    const rt::SpriteDef& def = assets_.sprites[static_cast<std::size_t>(c.sprite)];
    // Sizes use the absolute scales; the signs only mirror.
    const double sx = std::abs(c.xscale) * s, sy = std::abs(c.yscale) * s;
    const double fw = def.width * sx, fh = def.height * sy;
    const bool fx = c.xscale < 0, fy = c.yscale < 0;
    // Local rectangle relative to the reference point, mirrored as asked.
    double lx = -def.xorig * sx, ly = -def.yorig * sy;
    // Mirrors the rectangle about the reference point. A width of 10 with the origin at 2 covers
    // -2 to 8, and mirrored -8 to 2, so lx becomes -8.
    if (fx) lx = -(lx + fw);
    if (fy) ly = -(ly + fh);
    // A stretched picture (a bar) has both edges rounded, so it meets its
    // neighbours without a gap; one scaled evenly keeps one size wherever it
    // moves, so a drifting picture is rasterised once.
    const double left = c.x * s + lx, top = c.y * s + ly;
    const bool stretched = std::abs(c.xscale) != std::abs(c.yscale);
    // A stretched picture can therefore change its size by a pixel as it moves, and is then
    // rasterised under another key.
    const int w = stretched ? px(left + fw) - px(left) : px(fw);
    const int h = stretched ? px(top + fh) - px(top) : px(fh);
    if (w < 1 || h < 1) return;
    // At least 1, so that a sprite without frames does not divide by zero below.
    const int n = std::max<int>(1, static_cast<int>(def.frames.size()));
    // Wrapped before the key is built, so equivalent frame numbers share one cached picture.
    const int frame = ((c.frame % n) + n) % n;
    // Drawn straight into the target, a picture gets its opacity as it is
    // blended, so one picture serves every opacity (clouds each have their own).
    const bool fade_on_blit = target_ && cache_.keeps_pixels() && direct(fx, fy, c.rotation);
    // The key names what changes the stored pixels. Mirroring and rotation are left out because
    // blit() applies them.
    std::string key = "S" + std::to_string(c.sprite) + "/" + std::to_string(frame) + "/" + std::to_string(w) +
                      "x" + std::to_string(h) + "/" + color_key(c.tint);
    // blit() uses its opacity only when blending directly. On other paths the step has to be baked
    // in, and so must be part of the key.
    if (!fade_on_blit) key += "/" + std::to_string(step);
    CachedTexture* t = cache_.find(key);
    if (!t) {
        SDL_Surface* surf = images_.rasterise(c.sprite, frame, w, h);
        bake(surf, c.tint, fade_on_blit ? alpha_steps : step);
        t = cache_.put(key, surf);
        if (!t) return;
    }
    // The reference point and the rectangle around it are passed separately because rotation turns
    // about the point.
    blit(*t, c.x * s, c.y * s, lx, ly, w, h, fx, fy, c.rotation, fade_on_blit ? step : alpha_steps);
}

void Renderer::text(const rt::TextCmd& c, double s) {
    // Besides drawing nothing, a zero yscale would be a divisor further down.
    if (c.text.empty() || c.yscale == 0 || c.xscale == 0) return;
    if (c.font < 0 || static_cast<std::size_t>(c.font) >= assets_.fonts.size()) return;
    const int step = alpha_step(c.alpha);
    if (step == 0) return;
    const rt::FontDef& def = assets_.fonts[static_cast<std::size_t>(c.font)];
    // The vertical scale alone sets the font size; a different horizontal scale is made up for
    // when the block is drawn.
    const int size = px(def.size * std::abs(c.yscale) * s);
    if (size < 1) return;
    // The horizontal alignment is included because it places the lines within the block, while the
    // vertical one only moves the whole block. The text comes last, so slashes in it cannot be
    // taken for another field.
    const std::string key = "T" + std::to_string(c.font) + "/" + std::to_string(size) + "/" +
                            color_key(c.color) + "/" + std::to_string(step) + "/" +
                            std::to_string(static_cast<int>(c.halign)) + "/" + c.text;
    CachedTexture* t = cache_.find(key);
    if (!t) {
        TTF_Font* face = fonts_.face(c.font, size);
        if (!face) return;
        const SDL_Color col{c.color.r, c.color.g, c.color.b, 255};
        const auto lines = split_lines(c.text);
        const int skip = TTF_FontLineSkip(face);
        std::vector<SDL_Surface*> rendered;
        int width = 0;
        std::string buf;
        for (std::string_view l : lines) {
            buf.assign(l);
            SDL_Surface* ls = buf.empty() ? nullptr : TTF_RenderUTF8_Blended(face, buf.c_str(), col);
            if (ls) width = std::max(width, ls->w);
            // An empty or failed line keeps its null entry, so that the index still gives each
            // line's row.
            rendered.push_back(ls);
        }
        const int height = skip * static_cast<int>(lines.size());
        SDL_Surface* block = width > 0 && height > 0
            ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
            : nullptr;
        // Clear pixels carry the colour too, so scaled edges do not darken.
        if (block) SDL_FillRect(block, nullptr, (Uint32{col.r} << 16) | (Uint32{col.g} << 8) | col.b);
        // Each line is freed here even if there is no block to merge it into.
        for (std::size_t i = 0; i < rendered.size(); ++i) {
            SDL_Surface* ls = rendered[i];
            if (!ls) continue;
            if (block) {
                // In a block 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre and
                // right.
                const int off = c.halign == rt::HAlign::Left     ? 0
                                : c.halign == rt::HAlign::Center ? (width - ls->w) / 2
                                                                 : width - ls->w;
                merge_coverage(block, ls, off, static_cast<int>(i) * skip, col);
            }
            SDL_FreeSurface(ls);
        }
        // The lines were rendered in their colour already, so only the opacity is left to bake.
        bake(block, rt::c_white, step);
        t = cache_.put(key, block);
        if (!t) return;
    }
    // A text stretched wider or narrower than tall is scaled at blit time.
    const double w = t->w * std::abs(c.xscale / c.yscale), h = t->h;
    // The alignment rule, as the browser's placeText in src/platform/web/render.js
    // has it (keep the two alike): the anchor is the left, centre or right and the
    // top, middle or bottom of the whole block of lines; each line sits in the
    // block by the same horizontal alignment (above).
    const double ax = c.halign == rt::HAlign::Left ? 0 : c.halign == rt::HAlign::Center ? 0.5 : 1;
    const double ay = c.valign == rt::VAlign::Top ? 0 : c.valign == rt::VAlign::Middle ? 0.5 : 1;
    // The block's corner relative to the anchor: 80 by 20, centred both ways, gives (-40, -10).
    double lx = -w * ax, ly = -h * ay;
    const bool fx = c.xscale < 0, fy = c.yscale < 0;
    // Mirroring swaps the sides of the anchor: a right-aligned block from -80 to 0 comes to lie
    // from 0 to 80.
    if (fx) lx = -(lx + w);
    if (fy) ly = -(ly + h);
    blit(*t, c.x * s, c.y * s, lx, ly, w, h, fx, fy, c.rotation, alpha_steps);
}

// Whether a picture can be drawn as it is stored. Whole turns such as 720 count as no rotation.
bool Renderer::direct(bool flip_x, bool flip_y, double rotation) {
    return std::fmod(rotation, 360.0) == 0 && !flip_x && !flip_y;
}

void Renderer::blit(CachedTexture& t, double x, double y, double lx, double ly, double w, double h, bool flip_x,
                    bool flip_y, double rotation, int opacity) {
    SDL_Rect dst{px(x + lx), px(y + ly), px(w), px(h)};
    if (dst.w <= 0 || dst.h <= 0) return;
    const double turn = std::fmod(rotation, 360.0);
    const bool plain = direct(flip_x, flip_y, rotation);
    // Direct blending does not scale, so the size must match the stored picture exactly; a widened
    // text goes through SDL.
    if (plain && target_ && t.pixels && dst.w == t.w && dst.h == t.h) {
        // The position stays relative to the viewport here; port_ is added only when blending at
        // once.
        if (record_) {
            *record_ = {DirectStep::Kind::blend, dst.x, dst.y, dst.w, dst.h, 0, &t, t.serial, opacity, record_->mark};
            return;
        }
        // Blending reads the target's pixels, so drawing still queued in SDL has to reach them
        // first.
        SDL_RenderFlush(r_);
        direct_blend(target_, direct_clip(), t.pixels, port_.x + dst.x, port_.y + dst.y, &t.spans, opacity);
        return;
    }
    if (record_) return other();
    // Asked for only now, since the direct and recorded paths above do not need a texture.
    SDL_Texture* tex = cache_.texture(t);
    if (!tex) return;
    if (plain) {
        SDL_RenderCopy(r_, tex, nullptr, &dst);
        return;
    }
    // SDL measures the centre from the corner of dst. With x = 50 and lx = -10, dst starts at 40
    // and the centre is 10.
    const SDL_Point centre{px(x) - dst.x, px(y) - dst.y};
    const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise for positive angles while the commands count the other way, hence the
    // minus. The flip mirrors the picture only within dst, which the callers have already moved to
    // the mirrored side.
    SDL_RenderCopyEx(r_, tex, nullptr, &dst, -turn, &centre, static_cast<SDL_RendererFlip>(flip));
}

} // namespace sdl
