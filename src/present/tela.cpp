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

// The changed tiles that differ from the screen, a few rectangles at a time.
void copiar_mudancas(BITMAP* tela, BITMAP* quadro) {
    memoria.para_tela.percorrer([&](retangulo r) { blit(quadro, tela, r.x, r.y, r.x, r.y, r.w, r.h); },
                                [&](retangulo r) { return difere(tela, quadro, r); });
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
