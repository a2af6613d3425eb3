// necessidade_lancamento: a carrier who reaches a wide area by the goal line stops to cross.
#include "sim/passos.h"
#include "sim/perfil.h"
#include "sim/regras.h"

namespace jogo {

namespace {

// The wide areas near the goal line the side attacks, bounds included.
bool na_area_de_cruzamento(const jogadores& j, bool direita) {
    const bool fundo = direita ? j.x >= 645 : j.x <= 170;
    return fundo && (j.y <= 200 || j.y >= 440);
}

// A restart waiting to be taken: the keeper's ball (his own to play), a free kick, the
// kick-off. With the rules profile's `goleiro` weight nobody stops to cross one: without
// it the man the side's ball was last with crosses the keeper's ball from the wide area,
// as he always did, and the keeper, still marked as holding it, catches nothing until the
// next goal kick.
bool reinicio_pendente(const partida& pt) {
    return pt.lancamento == lance::bola_do_goleiro || pt.lancamento == lance::falta || pt.lancamento == lance::saida;
}

// The carrier may cross once he has the ball: it has reached him, or he is
// running with it or coming out of a tackle. Not during a shot, a celebration, or
// when a cross is already prepared.
void preparar_cruzamento(partida& pt, int lado) {
    if (pt.time_bola != lado) return;
    if (!na_area_de_cruzamento(pt.lados[lado].jogador[pt.jogador_bola], ataca_direita(pt, lado))) return;
    if (pt.lancamento == lance::chute || pt.lanca || pt.golaco) return;
    if (reinicio_pendente(pt) && peso_de(pt, peso::goleiro) > 0) return;
    if (!bola_no_alvo(pt, 5) && pt.lancamento != lance::conducao && pt.lancamento != lance::disputa) return;
    // The ball stops where it is; the ball step then plays the cross this frame.
    pt.lancamento = lance::conducao;
    pt.bola.alvo_x = pt.bola.x;
    pt.bola.alvo_y = pt.bola.y;
    pt.lanca = true;
}

}  // namespace

void necessidade_lancamento(partida& pt) {
    const int primeiro = primeiro_tempo(pt) ? 0 : 1;
    preparar_cruzamento(pt, primeiro);
    preparar_cruzamento(pt, 1 - primeiro);
}

}  // namespace jogo
