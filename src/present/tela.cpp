// The screen copy: only the tiles whose pixels differ from what the screen shows.
#include "present/tela.h"

#include <cstring>

namespace jogo {

namespace {

int bytes_por_pixel(BITMAP* b) { return (bitmap_color_depth(b) + 7) / 8; }

// Whether the pixels of `r` differ between the two bitmaps. The screen's rows are read
// straight from its memory: through the library's line access the window driver
// would send each row read to the X server.
bool difere(BITMAP* tela, BITMAP* quadro, retangulo r) {
    const std::size_t inicio = static_cast<std::size_t>(r.x) * bytes_por_pixel(quadro);
    const std::size_t n = static_cast<std::size_t>(r.w) * bytes_por_pixel(quadro);
    for (int y = r.y; y < r.y + r.h; ++y)
        if (std::memcmp(tela->line[y] + inicio, quadro->line[y] + inicio, n) != 0) return true;
    return false;
}

}  // namespace

void copiar_areas_diferentes(BITMAP* tela, BITMAP* quadro, const mapa_areas& areas) {
    areas.percorrer([&](retangulo r) { blit(quadro, tela, r.x, r.y, r.x, r.y, r.w, r.h); },
                    [&](retangulo r) { return difere(tela, quadro, r); });
}

}  // namespace jogo
