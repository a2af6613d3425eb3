// The possession marker in the colours of the side on the ball, and the ball holder's name.
#include "present/desenho_passos.h"

namespace jogo {

portador portador_da_bola(int lado) {
    if (lancamento == 6) {
        const goleiros& g = lado == 0 ? goleirohome[0] : goleiroaway[0];
        return {g.x, g.y, g.nome};
    }
    const jogadores& j = lado == 0 ? jogadorhome[jogador_bola] : jogadoraway[jogador_bola];
    return {j.x, j.y, j.nome};
}

void marcador_posse(BITMAP* b) {
    const int lado = time_bola;
    const times& clube = clube_do_lado(lado);
    int cor1 = cor_clube(clube.cora1);
    int cor2 = cor_clube(clube.cora2);
    // While a goal is celebrated the two halves swap colours every 200 ms.
    const bool trocadas = lancamento == 3 && variacao2 == 1;
    floodfill(b, 184, 664, trocadas ? cor1 : cor2);
    floodfill(b, 220, 664, trocadas ? cor2 : cor1);

    const portador p = portador_da_bola(lado);
    textprintf_centre_ex(b, font, static_cast<int>(p.x + 25), static_cast<int>(p.y + 40), cor2, cor1, "%s", p.nome);
}

}  // namespace jogo
