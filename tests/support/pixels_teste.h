// Counts of the pixels of a picture, for the tests that judge what was drawn.
#pragma once

#include <allegro.h>

#include <cstdint>
#include <functional>

namespace jogo {

// The places (x, y) of `b` for which `conta(x, y)` holds.
long contar_pixels(BITMAP* b, const std::function<bool(int x, int y)>& conta);
// The pixels of `b` in colour `cor`.
long pixels_da_cor(BITMAP* b, int cor);
// The pixels of `b` in any other colour: what was painted on a plain ground, or, with
// the mask colour, a sprite's opaque part.
long pixels_fora_da_cor(BITMAP* b, int cor);
// The pixels of `a` unlike the pixel at the same place of `b`.
long pixels_diferentes(BITMAP* a, BITMAP* b);

// The same for two pictures of the same size and depth, with the first of them, row
// by row: rows alike are passed over whole, so a screen a frame is quick.
struct diferenca {
    long pixels = 0;
    int x = -1, y = -1;
};
diferenca comparar(BITMAP* a, BITMAP* b);

// A fingerprint of every pixel: FNV-1a over the rows taken 8 bytes at a time.
std::uint64_t impressao(BITMAP* b);

}  // namespace jogo
