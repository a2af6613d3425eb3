// The possession marker in the colours of the side on the ball, and the ball holder's name.
#include "core/campo.h"
#include "present/desenho_passos.h"
#include "present/fundo.h"

namespace jogo {

// The fills reach the regions they reach on the background, unless something drawn
// earlier in the frame touches those regions or their border. The border is part of
// what a fill drawn again needs back from the background.
static const retangulo* alcance_marcador(janela& jan, const lista_desenho& l, const cena& c, retangulo& com_borda) {
    const retangulo* alcance = alcance_do_marcador(jan, c.lado, c.trocadas);
    if (!alcance) return nullptr;
    com_borda = {alcance->x - 1, alcance->y - 1, alcance->w + 2, alcance->h + 2};
    return l.toca(com_borda) ? nullptr : &com_borda;
}

void marcador_posse(janela& jan, partida& pt, lista_desenho& l, const cena& c) {
    const times& clube = clube_do_lado(pt, c.lado);
    const int cor1 = cor_clube(clube.cora1);
    const int cor2 = cor_clube(clube.cora2);
    // While a goal is celebrated the two halves swap colours every 200 ms.
    retangulo com_borda;
    l.marcador(c.trocadas ? cor1 : cor2, c.trocadas ? cor2 : cor1, alcance_marcador(jan, l, c, com_borda));
    l.texto_centrado(c.nome_portador_em.x, c.nome_portador_em.y, cor2, cor1, "%s", c.nome_portador);
}

}  // namespace jogo
