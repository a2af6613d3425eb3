// The screen copy: only what changed, and without the mask where none can be.
#include "present/tela.h"

#include <cstring>

#include "present/desenho.h"
#include "present/fundo.h"
#include "present/recursos.h"

namespace jogo {

namespace {

// The screen the buffer was last copied to; another one gets the whole frame.
BITMAP* ultima_tela = nullptr;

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

// Along each row of tiles, the runs of changed tiles that differ from the screen.
void copiar_mudancas(BITMAP* tela, BITMAP* quadro) {
    const mapa_areas& m = memoria.para_tela;
    for (int l = 0; l < mapa_areas::LINHAS; ++l) {
        int inicio = -1;
        for (int c = 0; c <= mapa_areas::COLUNAS; ++c) {
            const bool copiar = c < mapa_areas::COLUNAS && m.marcada(c, l) &&
                                difere(tela, quadro, mapa_areas::pixels(c, l, 1));
            if (copiar && inicio < 0) inicio = c;
            if (copiar || inicio < 0) continue;
            const retangulo r = mapa_areas::pixels(inicio, l, c - inicio);
            blit(quadro, tela, r.x, r.y, r.x, r.y, r.w, r.h);
            inicio = -1;
        }
    }
}

}  // namespace

void copiar_para_tela(BITMAP* tela, BITMAP* quadro) {
    const bool acompanhado = quadro == rec.buffer && fundo.figura && fundo.sem_mascara && is_linear_bitmap(tela) &&
                             bitmap_color_depth(tela) == bitmap_color_depth(quadro);
    if (!acompanhado) {
        draw_sprite(tela, quadro, 0, 0);
        ultima_tela = nullptr;
        if (quadro == rec.buffer) memoria.para_tela.limpar();
        return;
    }
    if (tela != ultima_tela) memoria.para_tela.marcar_tudo();
    ultima_tela = tela;
    if (memoria.para_tela.vazio()) return;
    copiar_mudancas(tela, quadro);
    memoria.para_tela.limpar();
}

}  // namespace jogo
