// Drawing straight into a software target gives, pixel for pixel, what SDL's
// software renderer draws: every opacity, clear and opaque runs, clear margins
// that differ row by row, both 32-bit target formats, rows whose length is no
// multiple of the vector width, pictures and fills cut by the clip and by the
// target's edges, an opacity applied while blending as if baked into the
// picture, on every vector loop this processor can run.
#include <gtest/gtest.h>

#include <SDL.h>
#include <memory>
#include <vector>

#include "platform/sdl/blend.h"
#include "platform/sdl/direct_draw.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr surface(int w, int h, Uint32 format) {
    return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), &SDL_FreeSurface};
}

Uint32& at(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// A picture with every opacity, in colours that differ row by row, with a clear
// margin on either side that grows row by row, an opaque run and a clear hole.
SurfacePtr every_opacity() {
    SurfacePtr p = surface(301, 8, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < p->h; ++y)
        for (int x = 0; x < p->w; ++x) {
            Uint32 a = static_cast<Uint32>(x * 7 + y * 13) & 0xff;
            if (x >= 40 && x < 60) a = 255;
            if ((x >= 60 && x < 80) || x < 3 * y + 1 || x >= p->w - 2 * y - 1) a = 0;
            const Uint32 r = (y * 53 + x) & 0xff, g = (255 - x) & 0xff, b = (y * 97) & 0xff;
            at(p.get(), x, y) = a << 24 | r << 16 | g << 8 | b;
        }
    return p;
}

// A busy background, its alpha byte set too, as a window surface's may be.
void pattern(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) at(s, x, y) = 0x7f000000u | static_cast<Uint32>(x * 2654435761u ^ y * 40503u);
}

std::vector<Uint32> pixels(SDL_Surface* s) {
    std::vector<Uint32> out;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) out.push_back(at(s, x, y));
    return out;
}

struct Case {
    const char* name;
    int x, y;       // the picture's or the fill's top-left corner
    SDL_Rect clip;  // target pixels that may change
};

const Case cases[] = {
    {"inside", 12, 5, {0, 0, 340, 20}},
    {"off the left and top", -7, -3, {0, 0, 340, 20}},
    {"off the right and bottom", 61, 17, {0, 0, 340, 20}},
    {"cut by the clip", 3, 2, {20, 3, 131, 4}},
    {"clip beyond the target", 0, 0, {-50, -50, 500, 500}},
    {"outside the clip", 0, 0, {320, 0, 20, 20}},
};

const Uint32 formats[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888};

// Draws on target through SDL's software renderer, as the renderer did before it drew directly.
template <class F>
void through_sdl(SDL_Surface* target, const SDL_Rect& clip, F draw) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    SDL_RenderSetClipRect(r, &clip);
    draw(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
}

// The picture with its alpha scaled by opacity / full_opacity, rounded down.
SurfacePtr faded(SDL_Surface* picture, int opacity) {
    SurfacePtr p = surface(picture->w, picture->h, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < p->h; ++y)
        for (int x = 0; x < p->w; ++x) {
            const Uint32 px = at(picture, x, y);
            at(p.get(), x, y) = (px & 0x00ffffffu) | ((px >> 24) * static_cast<Uint32>(opacity) / sdl::full_opacity) << 24;
        }
    return p;
}

TEST(DirectDraw, BlendEqualsSdlsSoftwareRenderer) {
    const SurfacePtr picture = every_opacity();
    const std::vector<sdl::RowSpan> spans = sdl::painted_spans(picture.get());
    const std::vector<sdl::RowSpan>* row_spans[] = {&spans, nullptr};
    for (sdl::BlendKernel kernel : sdl::blend_kernels()) {
        const sdl::BlendKernel was = sdl::use_blend_kernel(kernel);
        for (int opacity : {sdl::full_opacity, 41, 1}) {
            const SurfacePtr baked = faded(picture.get(), opacity);
            for (Uint32 format : formats)
                for (const Case& c : cases)
                    for (const auto* painted : row_spans) {
                        SCOPED_TRACE(testing::Message() << "kernel " << static_cast<int>(kernel) << ", opacity "
                                                        << opacity << ", " << SDL_GetPixelFormatName(format) << ", "
                                                        << c.name << (painted ? ", painted spans" : ", whole rows"));
                        SurfacePtr want = surface(340, 20, format), got = surface(340, 20, format);
                        pattern(want.get());
                        pattern(got.get());
                        ASSERT_TRUE(sdl::drawable_directly(got.get()));
                        through_sdl(want.get(), c.clip, [&](SDL_Renderer* r) {
                            SDL_Texture* t = SDL_CreateTextureFromSurface(r, baked.get());
                            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                            const SDL_Rect dst{c.x, c.y, picture->w, picture->h};
                            SDL_RenderCopy(r, t, nullptr, &dst);
                            SDL_DestroyTexture(t);
                        });
                        sdl::direct_blend(got.get(), c.clip, picture.get(), c.x, c.y, painted, opacity);
                        EXPECT_EQ(pixels(got.get()), pixels(want.get()));
                    }
        }
        sdl::use_blend_kernel(was);
    }
}

TEST(DirectDraw, FillEqualsSdlsSoftwareRenderer) {
    const rt::Color colour{12, 200, 99};
    for (sdl::BlendKernel kernel : sdl::blend_kernels()) {
        const sdl::BlendKernel was = sdl::use_blend_kernel(kernel);
        for (Uint32 format : formats)
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "kernel " << static_cast<int>(kernel) << ", "
                                                << SDL_GetPixelFormatName(format) << ", " << c.name);
                SurfacePtr want = surface(340, 20, format), got = surface(340, 20, format);
                pattern(want.get());
                pattern(got.get());
                const SDL_Rect r{c.x, c.y, 250, 13};
                through_sdl(want.get(), c.clip, [&](SDL_Renderer* sr) {
                    SDL_SetRenderDrawBlendMode(sr, SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(sr, colour.r, colour.g, colour.b, 255);
                    SDL_RenderFillRect(sr, &r);
                });
                sdl::direct_fill(got.get(), c.clip, r, colour);
                EXPECT_EQ(pixels(got.get()), pixels(want.get()));
            }
        sdl::use_blend_kernel(was);
    }
}

TEST(DirectDraw, OnlyPlain32BitSurfacesAreDrawnOnDirectly) {
    EXPECT_FALSE(sdl::drawable_directly(nullptr));
    EXPECT_FALSE(sdl::drawable_directly(surface(4, 4, SDL_PIXELFORMAT_RGB565).get()));
    EXPECT_FALSE(sdl::drawable_directly(surface(4, 4, SDL_PIXELFORMAT_ABGR8888).get()));
    EXPECT_TRUE(sdl::drawable_directly(surface(4, 4, SDL_PIXELFORMAT_RGB888).get()));
}

} // namespace

namespace {

// Each row's longest run of one pixel value, where a picture moved sideways blends as before.
TEST(DirectDraw, FlatRunIsEachRowsLongestRunOfOneValue) {
    constexpr Uint32 body = 0xfff0f0f0u, edge = 0x80f0f0f0u, other = 0xff102030u;
    const struct {
        const char* name;
        std::vector<Uint32> row;
        sdl::RowSpan want;
    } rows[] = {
        {"one value throughout", {body, body, body, body, body, body}, {0, 6}},
        {"a body between soft edges", {0, edge, body, body, body, edge}, {2, 5}},
        {"the longer of two runs", {other, other, body, body, body, edge}, {2, 5}},
        {"the first of two as long", {other, other, other, body, body, body}, {0, 3}},
        {"clear pixels of other colours differ", {0x00000001u, 0x00000002u, edge, 0x00000003u, 0, 0x00000004u}, {0, 1}},
    };
    SurfacePtr p = surface(6, static_cast<int>(std::size(rows)), SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < p->h; ++y)
        for (int x = 0; x < p->w; ++x) at(p.get(), x, y) = rows[y].row[static_cast<std::size_t>(x)];
    const std::vector<sdl::RowSpan> got = sdl::flat_runs(p.get());
    ASSERT_EQ(got.size(), std::size(rows));
    for (std::size_t y = 0; y < got.size(); ++y) {
        SCOPED_TRACE(rows[y].name);
        EXPECT_EQ(got[y].x0, rows[y].want.x0);
        EXPECT_EQ(got[y].x1, rows[y].want.x1);
    }
}

} // namespace
