#pragma once
// Pixel rows drawn straight into a software target, several pixels at a time
// (SSE2, or AVX2 where the processor has it). The blend is SDL's own software
// blend of a non-premultiplied ARGB8888 picture over a 32-bit target, to the
// bit, where SDL goes one pixel at a time; the fill writes through the cache,
// so what is blended over it next is at hand.
#include <cstdint>
#include <vector>

namespace sdl {

// Opacity is counted in steps of 1 / full_opacity.
inline constexpr int full_opacity = 64;

// Sets n pixels to one value.
void fill_row(uint32_t* dst, uint32_t pixel, int n);

// Blends n pixels of src (ARGB8888, unpremultiplied) over dst (ARGB8888 or
// XRGB8888), each source alpha first scaled by opacity / full_opacity (rounded
// down, as a picture with that opacity baked in has it).
void blend_row(uint32_t* dst, const uint32_t* src, int n, int opacity = full_opacity);

// The same for one pixel: what SDL writes for src over dst.
uint32_t blend_pixel(uint32_t dst, uint32_t src);

// The loops fill_row and blend_row can run on; the fastest this processor has is used.
enum class BlendKernel { scalar, sse2, avx2 };
// Those this processor can run, slowest first.
std::vector<BlendKernel> blend_kernels();
// Runs the rows on another of them (tests compare them all); returns the one used before.
BlendKernel use_blend_kernel(BlendKernel k);

} // namespace sdl
