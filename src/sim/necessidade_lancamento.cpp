// necessidade_lancamento: a carrier who reaches a wide area by the goal line stops to cross.
#include "sim/passos.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// The wide areas near the goal line the side attacks, bounds included.
bool na_area_de_cruzamento(const jogadores& j, bool direita) {
    const bool fundo = direita ? j.x >= 645 : j.x <= 170;
    return fundo && (j.y <= 200 || j.y >= 440);
}

// The carrier may cross once he has the ball: it has reached him, or he is
// running with it or coming out of a tackle. Not during a shot, a celebration, or
// when a cross is already prepared.
void checar(int lado) {
    if (time_bola != lado) return;
    if (!na_area_de_cruzamento(lados[lado].jogador[jogador_bola], ataca_direita(lado))) return;
    if (lancamento == LANCE_CHUTE || lanca || golaco) return;
    if (!bola_no_alvo(5) && lancamento != LANCE_CONDUCAO && lancamento != LANCE_DISPUTA) return;
    // The ball stops where it is; the ball step then plays the cross this frame.
    lancamento = LANCE_CONDUCAO;
    x2 = x1;
    y2 = y1;
    lanca = true;
}

}  // namespace

void necessidade_lancamento() {
    const int primeiro = primeiro_tempo() ? 0 : 1;
    checar(primeiro);
    checar(1 - primeiro);
}

}  // namespace jogo
