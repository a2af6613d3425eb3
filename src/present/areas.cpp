// Tile maps of the screen.
#include "present/areas.h"

#include <algorithm>
#include <cstring>

namespace jogo {

// Rectangles are clipped to the screen and turned into inclusive tile ranges, which marking and
// testing share. While `vazio_` is true no tile is set, so an empty map skips the grid.
constexpr int LARGURA = 800, ALTURA = 700;

bool mapa_areas::azulejos(retangulo r, int& c0, int& l0, int& c1, int& l1) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, LARGURA), y1 = std::min(r.y + r.h, ALTURA);
    // A rectangle with no width or height stops here too, so the indices below stay inside the
    // grid.
    if (x0 >= x1 || y0 >= y1) return false;
    // The ends are inclusive: x 10 and w 22 end at 32, and 31 / 16 gives column 1, not 2.
    c0 = x0 / LADO, l0 = y0 / LADO, c1 = (x1 - 1) / LADO, l1 = (y1 - 1) / LADO;
    return true;
}

void mapa_areas::marcar(retangulo r) {
    int c0, l0, c1, l1;
    if (!azulejos(r, c0, l0, c1, l1)) return;
    for (int l = l0; l <= l1; ++l) std::memset(&azulejo_[l][c0], 1, c1 - c0 + 1);
    vazio_ = false;
}

void mapa_areas::marcar(const mapa_areas& outro) {
    if (outro.vazio_) return;
    for (int l = 0; l < LINHAS; ++l)
        for (int c = 0; c < COLUNAS; ++c) azulejo_[l][c] |= outro.azulejo_[l][c];
    vazio_ = false;
}

void mapa_areas::marcar_tudo() {
    std::memset(azulejo_, 1, sizeof azulejo_);
    vazio_ = false;
}

void mapa_areas::limpar() {
    if (vazio_) return;
    std::memset(azulejo_, 0, sizeof azulejo_);
    vazio_ = true;
}

// Whole tiles are compared: a mark at pixel 0 meets a rectangle starting at 15.
bool mapa_areas::cruza(retangulo r) const {
    int c0, l0, c1, l1;
    if (vazio_ || !azulejos(r, c0, l0, c1, l1)) return false;
    for (int l = l0; l <= l1; ++l)
        for (int c = c0; c <= c1; ++c)
            if (azulejo_[l][c]) return true;
    return false;
}

retangulo mapa_areas::pixels(int coluna, int linha, int n) {
    const int x = coluna * LADO, y = linha * LADO;
    // The last row, 43, starts at 688 and is 12 high.
    return {x, y, std::min(n * LADO, LARGURA - x), std::min(LADO, ALTURA - y)};
}

}  // namespace jogo
