// The masked sprite copy for 32-bit memory bitmaps, four pixels at a time.
#include "present/mascarada.h"

#include <algorithm>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace jogo {

namespace {

// One row of a masked sprite: each pixel but those of the mask colour is copied, four
// at a time where the processor can.
void linha_mascarada(const std::uint32_t* origem, std::uint32_t* destino, int n, std::uint32_t mascara) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i m = _mm_set1_epi32(static_cast<int>(mascara));
    for (; i + 4 <= n; i += 4) {
        const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origem + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(destino + i));
        const __m128i transparente = _mm_cmpeq_epi32(o, m);
        const __m128i r = _mm_or_si128(_mm_and_si128(transparente, d), _mm_andnot_si128(transparente, o));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destino + i), r);
    }
#endif
    for (; i < n; ++i)
        if (origem[i] != mascara) destino[i] = origem[i];
}

}  // namespace

void figura_mascarada(BITMAP* b, BITMAP* f, int x, int y) {
    if (!is_memory_bitmap(b) || !is_memory_bitmap(f) || bitmap_color_depth(b) != 32 ||
        bitmap_color_depth(f) != 32 || !b->clip)
        return draw_sprite(b, f, x, y);
    const int x0 = std::max(x, b->cl), x1 = std::min(x + f->w, b->cr);
    const int y0 = std::max(y, b->ct), y1 = std::min(y + f->h, b->cb);
    const std::uint32_t mascara = static_cast<std::uint32_t>(bitmap_mask_color(f));
    for (int j = y0; j < y1; ++j)
        linha_mascarada(reinterpret_cast<const std::uint32_t*>(f->line[j - y]) + (x0 - x),
                        reinterpret_cast<std::uint32_t*>(b->line[j]) + x0, x1 - x0, mascara);
}

}  // namespace jogo
