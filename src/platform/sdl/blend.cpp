#include "platform/sdl/blend.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TT_BLEND_X86 1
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

namespace {

void fill_row_scalar(uint32_t* dst, uint32_t pixel, int n) {
    for (int i = 0; i < n; ++i) dst[i] = pixel;
}

// The source pixel with its alpha scaled by opacity / full_opacity, rounding down.
uint32_t faded(uint32_t src, int opacity) {
    const uint32_t a = (src >> 24) * static_cast<uint32_t>(opacity) / full_opacity;
    return (src & 0x00ffffffu) | a << 24;
}

void blend_row_scalar(uint32_t* dst, const uint32_t* src, int n, int opacity) {
    for (int i = 0; i < n; ++i) dst[i] = blend_pixel(dst[i], faded(src[i], opacity));
}

#if TT_BLEND_X86
// The vector loops below work on 16-bit lanes, one per channel. A byte placed
// in the high half of a lane and multiplied keeping the high 16 bits of the
// product gives byte x factor >> 8 in one instruction.

void fill_row_sse2(uint32_t* dst, uint32_t pixel, int n) {
    int i = 0;
    const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
    fill_row_scalar(dst + i, pixel, n - i);
}

void blend_row_sse2(uint32_t* dst, const uint32_t* src, int n, int opacity) {
    int i = 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i byte = _mm_set1_epi32(255);
    const __m128i fade = _mm_set1_epi32(opacity);
    const __m128i ff = _mm_set1_epi16(255);
    const __m128i alpha_lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // The faded alpha, a x opacity >> 6, in the low half of each pixel.
        __m128i a = _mm_srli_epi32(_mm_mullo_epi16(_mm_srli_epi32(s, 24), fade), 6);
        const __m128i clear = _mm_cmpeq_epi32(a, zero), opaque = _mm_cmpeq_epi32(a, byte);
        if (_mm_movemask_epi8(clear) == 0xffff) continue;
        s = _mm_or_si128(_mm_andnot_si128(alpha, s), _mm_slli_epi32(a, 24));
        if (_mm_movemask_epi8(opaque) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));                           // a in both halves of each pixel
        const __m128i a_lo = _mm_shuffle_epi32(a, _MM_SHUFFLE(1, 1, 0, 0)); // pixels 0 and 1, per channel
        const __m128i a_hi = _mm_shuffle_epi32(a, _MM_SHUFFLE(3, 3, 2, 2)); // pixels 2 and 3
        auto half = [&](__m128i s16, __m128i d16, __m128i a16) {
            return _mm_add_epi16(_mm_mulhi_epu16(s16, _mm_or_si128(a16, alpha_lanes)),
                                 _mm_mulhi_epu16(d16, _mm_xor_si128(a16, ff)));
        };
        const __m128i lo = half(_mm_unpacklo_epi8(zero, s), _mm_unpacklo_epi8(zero, d), a_lo);
        const __m128i hi = half(_mm_unpackhi_epi8(zero, s), _mm_unpackhi_epi8(zero, d), a_hi);
        const __m128i mixed = _mm_andnot_si128(_mm_or_si128(clear, opaque), _mm_packus_epi16(lo, hi));
        const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(mixed, kept));
    }
    blend_row_scalar(dst + i, src + i, n - i, opacity);
}

// The same eight pixels at a time, for processors that have AVX2 (chosen at
// run time: the build itself assumes SSE2 only). Unpacking and packing work
// within each 128-bit half, so the halves go as the SSE2 loop goes.
// The first n (1 to 7) of eight 32-bit lanes: short rows and row ends go in
// one masked step (edges of moving pictures are a few pixels wide).
__attribute__((target("avx2"))) inline __m256i tail_mask(int n) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

__attribute__((target("avx2"))) void fill_row_avx2(uint32_t* dst, uint32_t pixel, int n) {
    int i = 0;
    const __m256i v = _mm256_set1_epi32(static_cast<int>(pixel));
    for (; i + 8 <= n; i += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), v);
    if (i < n) _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), tail_mask(n - i), v);
}

// src x f >> 8 plus dst x (255 - a) >> 8 on 16-bit lanes holding bytes in their high halves.
__attribute__((target("avx2"))) inline __m256i mix_avx2(__m256i s16, __m256i d16, __m256i a16, __m256i alpha_lanes,
                                                        __m256i ff) {
    return _mm256_add_epi16(_mm256_mulhi_epu16(s16, _mm256_or_si256(a16, alpha_lanes)),
                            _mm256_mulhi_epu16(d16, _mm256_xor_si256(a16, ff)));
}

__attribute__((target("avx2"))) void blend_row_avx2(uint32_t* dst, const uint32_t* src, int n, int opacity) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i byte = _mm256_set1_epi32(255);
    const __m256i fade = _mm256_set1_epi32(opacity);
    const __m256i ff = _mm256_set1_epi16(255);
    const __m256i alpha_lanes = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    // Eight pixels at a time; at the end of the row, only those left are read and written.
    for (; i < n; i += 8) {
        const bool whole = i + 8 <= n;
        const __m256i mask = whole ? _mm256_set1_epi32(-1) : tail_mask(n - i);
        __m256i s = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i))
                          : _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), mask);
        __m256i a = _mm256_srli_epi32(_mm256_mullo_epi16(_mm256_srli_epi32(s, 24), fade), 6);
        const __m256i clear = _mm256_cmpeq_epi32(a, zero), opaque = _mm256_cmpeq_epi32(a, byte);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        s = _mm256_or_si256(_mm256_andnot_si256(alpha, s), _mm256_slli_epi32(a, 24));
        if (whole && _mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        const __m256i d = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i))
                                : _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), mask);
        a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
        const __m256i a_lo = _mm256_shuffle_epi32(a, _MM_SHUFFLE(1, 1, 0, 0));
        const __m256i a_hi = _mm256_shuffle_epi32(a, _MM_SHUFFLE(3, 3, 2, 2));
        const __m256i lo = mix_avx2(_mm256_unpacklo_epi8(zero, s), _mm256_unpacklo_epi8(zero, d), a_lo, alpha_lanes, ff);
        const __m256i hi = mix_avx2(_mm256_unpackhi_epi8(zero, s), _mm256_unpackhi_epi8(zero, d), a_hi, alpha_lanes, ff);
        __m256i out = _mm256_packus_epi16(lo, hi);
        out = _mm256_blendv_epi8(out, d, clear);
        out = _mm256_blendv_epi8(out, s, opaque);
        if (whole) _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
        else _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), mask, out);
    }
}

bool has_avx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif

struct Kernels {
    void (*fill)(uint32_t*, uint32_t, int);
    void (*blend)(uint32_t*, const uint32_t*, int, int);
};

constexpr Kernels kernels[] = {
    {fill_row_scalar, blend_row_scalar},
#if TT_BLEND_X86
    {fill_row_sse2, blend_row_sse2},
    {fill_row_avx2, blend_row_avx2},
#endif
};

int fastest() {
#if TT_BLEND_X86
    return has_avx2() ? 2 : 1;
#else
    return 0;
#endif
}

const Kernels* in_use = &kernels[fastest()];

} // namespace

void fill_row(uint32_t* dst, uint32_t pixel, int n) { in_use->fill(dst, pixel, n); }

void blend_row(uint32_t* dst, const uint32_t* src, int n, int opacity) { in_use->blend(dst, src, n, opacity); }

std::vector<BlendKernel> blend_kernels() {
    std::vector<BlendKernel> out{BlendKernel::scalar};
#if TT_BLEND_X86
    out.push_back(BlendKernel::sse2);
    if (has_avx2()) out.push_back(BlendKernel::avx2);
#endif
    return out;
}

BlendKernel use_blend_kernel(BlendKernel k) {
    const auto was = static_cast<BlendKernel>(in_use - kernels);
    in_use = &kernels[static_cast<int>(k)];
    return was;
}

} // namespace sdl
