#include "platform/sdl/blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sdl {

// Per channel c: (src.c x a >> 8) + (dst.c x (255 - a) >> 8), where the alpha
// channel takes 255 for a; a clear source pixel leaves dst, an opaque one
// replaces it. This is what SDL's x86 blitter computes.
uint32_t blend_pixel(uint32_t dst, uint32_t src) {
    const uint32_t a = src >> 24;
    if (a == 0) return dst;
    if (a == 255) return src;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t f = shift == 24 ? 255 : a;
        out |= ((((src >> shift) & 0xff) * f >> 8) + (((dst >> shift) & 0xff) * (255 - a) >> 8)) << shift;
    }
    return out;
}

void fill_row(uint32_t* dst, uint32_t pixel, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
#endif
    for (; i < n; ++i) dst[i] = pixel;
}

void blend_row(uint32_t* dst, const uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i ff = _mm_set1_epi16(255);
    const __m128i alpha_lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i sa = _mm_and_si128(s, alpha);
        const __m128i clear = _mm_cmpeq_epi32(sa, zero), opaque = _mm_cmpeq_epi32(sa, alpha);
        if (_mm_movemask_epi8(clear) == 0xffff) continue;
        if (_mm_movemask_epi8(opaque) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i a = _mm_srli_epi32(s, 24);
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));                   // a in both halves of each pixel
        const __m128i a_lo = _mm_shuffle_epi32(a, _MM_SHUFFLE(1, 1, 0, 0)); // pixels 0 and 1, per channel
        const __m128i a_hi = _mm_shuffle_epi32(a, _MM_SHUFFLE(3, 3, 2, 2)); // pixels 2 and 3
        auto half = [&](__m128i s16, __m128i d16, __m128i a16) {
            const __m128i sf = _mm_mullo_epi16(s16, _mm_or_si128(a16, alpha_lanes));
            const __m128i df = _mm_mullo_epi16(d16, _mm_xor_si128(a16, ff));
            return _mm_add_epi16(_mm_srli_epi16(sf, 8), _mm_srli_epi16(df, 8));
        };
        const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), a_lo);
        const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), a_hi);
        const __m128i mixed = _mm_andnot_si128(_mm_or_si128(clear, opaque), _mm_packus_epi16(lo, hi));
        const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(mixed, kept));
    }
#endif
    for (; i < n; ++i) dst[i] = blend_pixel(dst[i], src[i]);
}

} // namespace sdl
