// Pixel counts.
#include "pixels_teste.h"

#include <cstring>

namespace jogo {

long contar_pixels(BITMAP* b, const std::function<bool(int x, int y)>& conta) {
    long n = 0;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) n += conta(x, y);
    return n;
}

long pixels_da_cor(BITMAP* b, int cor) {
    return contar_pixels(b, [&](int x, int y) { return getpixel(b, x, y) == cor; });
}

long pixels_fora_da_cor(BITMAP* b, int cor) {
    return contar_pixels(b, [&](int x, int y) { return getpixel(b, x, y) != cor; });
}

// The walk covers the size of `a`. Where `b` is smaller, getpixel gives -1 outside it, so those
// places count as different.
long pixels_diferentes(BITMAP* a, BITMAP* b) {
    return contar_pixels(a, [&](int x, int y) { return getpixel(a, x, y) != getpixel(b, x, y); });
}

namespace {
// The depth is rounded up to whole bytes: 10 pixels at 15 bits take 10 * 2 = 20 bytes. Any padding
// after the row is left out.
int bytes_por_linha(BITMAP* b) { return b->w * ((bitmap_color_depth(b) + 7) / 8); }
}  // namespace

diferenca comparar(BITMAP* a, BITMAP* b) {
    diferenca d;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(a->line[y], b->line[y], bytes_por_linha(a)) == 0) continue;
        for (int x = 0; x < a->w; ++x) {
            if (getpixel(a, x, y) == getpixel(b, x, y)) continue;
            // Only the first difference finds the count at 0, so x and y keep the topmost row's
            // leftmost one, and stay -1 when the pictures are alike.
            if (d.pixels++ == 0) d.x = x, d.y = y;
        }
    }
    return d;
}

std::uint64_t impressao(BITMAP* b) {
    std::uint64_t h = 14695981039346656037ull;
    const int n = bytes_por_linha(b);
    for (int y = 0; y < b->h; ++y) {
        const unsigned char* linha = b->line[y];
        int i = 0;
        // A row of 30 bytes gives three words and then 6 single bytes. memcpy reads each word
        // without asking for an aligned row.
        for (std::uint64_t w; i + 8 <= n; i += 8) {
            std::memcpy(&w, linha + i, 8);
            h = (h ^ w) * 1099511628211ull;
        }
        for (; i < n; ++i) h = (h ^ linha[i]) * 1099511628211ull;
    }
    return h;
}

}  // namespace jogo
