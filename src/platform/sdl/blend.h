#pragma once
// Pixel rows drawn straight into a software target, four pixels at a time. The
// blend is SDL's own software blend of a non-premultiplied ARGB8888 picture
// over a 32-bit target, to the bit, where SDL goes one pixel at a time; the
// fill writes through the cache, so what is blended over it next is at hand.
#include <cstdint>

namespace sdl {

// Sets n pixels to one value.
void fill_row(uint32_t* dst, uint32_t pixel, int n);

// Blends n pixels of src (ARGB8888, unpremultiplied) over dst (ARGB8888 or XRGB8888).
void blend_row(uint32_t* dst, const uint32_t* src, int n);

// The same for one pixel: what SDL writes for src over dst.
uint32_t blend_pixel(uint32_t dst, uint32_t src);

} // namespace sdl
