// The engine's tick: the rules in the order they depend on each other.
#include "sim/tique.h"

#include "core/partida.h"
#include "sim/ordens.h"
#include "sim/passos.h"
#include "sim/perfil.h"
#include "sim/tempo_de_jogo.h"

namespace jogo {

namespace {

// A shot decided in a tick comes before a catch in it, a first-time shot before the
// arrival of the pass that set it up. False when the final whistle ended the match:
// the rest of the tick's play is not played.
bool jogar_regras(partida& pt) {
    movimento_sem_bola(pt);
    acoes_de_jogo(pt);
    roubada_de_bola(pt);
    chute_e_gol(pt);
    defesas_goleiro(pt);
    impedimento_existe(pt);
    fim_tempo(pt);
    if (fim_de_jogo(pt)) return false;
    necessidade_lancamento(pt);
    rola_bola(pt);
    cansar(pt);
    return true;
}

}  // namespace

bool jogar_tique(partida& pt, const comando& c) {
    pt.ocorridos.clear();
    if (pt.apito_final || c.encerrar) return false;
    cumprir_ordem(pt, c.do_tecnico);
    if (!jogar_regras(pt)) return false;
    // The tick's play is over: its time passes. The first tick is played at the
    // kick-off's millisecond 0.
    passar_o_tempo(pt);
    return true;
}

}  // namespace jogo
