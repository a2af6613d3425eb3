// Pixel counts.
#include "pixels_teste.h"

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

long pixels_diferentes(BITMAP* a, BITMAP* b) {
    return contar_pixels(a, [&](int x, int y) { return getpixel(a, x, y) != getpixel(b, x, y); });
}

}  // namespace jogo
