// The possession marker in the colours of the side on the ball, and the ball holder's name.
#include "present/desenho_passos.h"

namespace jogo {

// On a goalkeeper's ball the keeper holds it; otherwise the outfielder on the ball
// (or the receiver of the pass in flight).
static void posicao_e_nome(int lado, float& x, float& y, const char*& nome) {
    if (lancamento == 6) {
        const goleiros& g = lado == 0 ? goleirohome[0] : goleiroaway[0];
        x = g.x, y = g.y, nome = g.nome;
    } else {
        const jogadores& j = lado == 0 ? jogadorhome[jogador_bola] : jogadoraway[jogador_bola];
        x = j.x, y = j.y, nome = j.nome;
    }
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

    float x, y;
    const char* nome;
    posicao_e_nome(lado, x, y, nome);
    textprintf_centre_ex(b, font, static_cast<int>(x + 25), static_cast<int>(y + 40), cor2, cor1, "%s", nome);
}

}  // namespace jogo
