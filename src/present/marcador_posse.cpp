// The possession marker in the colours of the side on the ball, and the ball holder's name.
#include "core/campo.h"
#include "present/desenho_passos.h"
#include "sim/posse.h"

namespace jogo {

void marcador_posse(BITMAP* b) {
    const int lado = time_bola;
    const times& clube = clube_do_lado(lado);
    int cor1 = cor_clube(clube.cora1);
    int cor2 = cor_clube(clube.cora2);
    // While a goal is celebrated the two halves swap colours every 200 ms.
    const bool trocadas = lancamento == 3 && variacao2 == 1;
    preencher(b, SEMENTE_MARCADOR_ESQUERDA, trocadas ? cor1 : cor2);
    preencher(b, SEMENTE_MARCADOR_DIREITA, trocadas ? cor2 : cor1);

    const portador p = portador_da_bola(lado);
    textprintf_centre_ex(b, font, static_cast<int>(p.x + 25), static_cast<int>(p.y + 40), cor2, cor1, "%s", p.nome);
}

}  // namespace jogo
