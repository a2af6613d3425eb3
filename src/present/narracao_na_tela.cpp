// The commentary line drawn: centred on the bottom strip, in the colours of the side on the ball.
#include "quadro/narracao.h"

#include "present/desenho_passos.h"

namespace jogo {

void desenhar_narracao(partida& pt, lista_desenho& l, const cena& c) {
    const times& clube = clube_do_lado(pt, c.lado);
    const int cor1 = cor_clube(clube.cora1);
    const int cor2 = cor_clube(clube.cora2);
    // A goal blinks: the colours swap every 200 ms while it is celebrated.
    l.texto_centrado(400, 650, c.trocadas ? cor1 : cor2, c.trocadas ? cor2 : cor1, "%s", c.narra);
}

}  // namespace jogo
